/*
 * Runs SDL_image's PNG writer against a custom SDL_RWops whose callbacks store into a growing byte
 * vector. The vector and its Sink stand on encode's stack and are reached through the stream's
 * user pointer, so the stream must not outlive that call.
 */
#include "sproutfall/extensions/_ShareManager/PngBytes.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace sproutfall::extensions::_ShareManager {

namespace {

// A growable in-memory stream for the encoder to write into.
struct Sink {
    std::vector<uint8_t>* bytes;
    size_t position = 0;
};

Sink& sinkOf(SDL_RWops* rw) { return *static_cast<Sink*>(rw->hidden.unknown.data1); }

Sint64 sinkSize(SDL_RWops* rw) { return Sint64(sinkOf(rw).bytes->size()); }

Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    Sink& s = sinkOf(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(s.position) : Sint64(s.bytes->size());
    // SDL_SetError returns -1, the callback's failure value; the position stays as it was.
    if (base + offset < 0) return SDL_SetError("seek before the start");
    // Seeking past the end is allowed and does not grow the vector; the next write fills the gap
    // with zeros.
    s.position = size_t(base + offset);
    return Sint64(s.position);
}

// The stream is for writing only; 0 objects read means end or error to SDL.
size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    Sink& s = sinkOf(rw);
    const size_t n = size * count;
    // Grows only as far as needed: with 10 bytes stored and position 8, writing 4 bytes resizes to
    // 12 and overwrites the last two.
    if (s.position + n > s.bytes->size()) s.bytes->resize(s.position + n);
    if (n) std::memcpy(s.bytes->data() + s.position, data, n);
    s.position += n;
    // SDL counts written objects here, not bytes.
    return count;
}

int sinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::vector<uint8_t> PngBytes::encode(const platform::image::BitmapData& bitmap) {
    std::vector<uint8_t> bytes;
    Sink sink{&bytes};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) throw std::runtime_error(std::string("cannot encode the picture (") + SDL_GetError() + ")");
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = &sinkSize;
    rw->seek = &sinkSeek;
    rw->read = &sinkRead;
    rw->write = &sinkWrite;
    rw->close = &sinkClose;
    rw->hidden.unknown.data1 = &sink;
    // The encoder closes the stream itself (freedst = 1), on success and on failure.
    if (IMG_SavePNG_RW(bitmap.surface(), rw, 1) != 0)
        throw std::runtime_error(std::string("cannot encode the picture (") + IMG_GetError() + ")");
    return bytes;
}

}  // namespace sproutfall::extensions::_ShareManager
