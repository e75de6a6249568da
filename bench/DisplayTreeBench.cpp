// Cost of drawing through the display tree against the same quads handed to SDL_RenderGeometry
// directly, on the software renderer of a headless run: 2,000 textured quads from one atlas (one
// call either way), and the same quads over 5 textures taken in turn (a call per quad either
// way). Each benchmark times both in the same iterations and reports tree/raw as "ratio".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "platform/gpu/Image.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextureAtlas.h"

using namespace platform;

namespace {

// Both sides draw this many quads, and with five textures it is also the number of raw calls.
constexpr int kQuads = 2000;
// Smaller than the atlas's 32-pixel cell, so 8 pixels stay empty between neighbouring quads'
// images.
constexpr int kSize = 24;

struct Scene {
    // Declared first so that it is destroyed last, after the sprites and texture sources made with
    // it.
    std::unique_ptr<gpu::RenderDevice> device = gpu::RenderDevice::createSoftware(480, 800);
    std::shared_ptr<gpu::Sprite> root = gpu::Sprite::create();
    // Shares ownership of every texture source for the life of the scene, while the runs hold only
    // raw SDL_Texture pointers.
    std::vector<std::shared_ptr<gpu::TextureSource>> sources;
    // What the tree sends, kept to be sent again raw: one vertex run per texture change.
    struct Run {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Run> runs;

    // Needs at least one texture, since the quads choose theirs by i % textures.
    explicit Scene(int textures) {
        std::vector<std::shared_ptr<gpu::TextureAtlas>> atlases;
        for (int t = 0; t < textures; ++t) {
            auto pixels = std::make_shared<image::BitmapData>(128, 128, true, 0);
            std::string xml = "<TextureAtlas>";
            for (int i = 0; i < 16; ++i) {
                const int x = (i % 4) * 32, y = (i / 4) * 32;
                // The multiplier is different for each cell of each texture. From 15 on the
                // product spills past 24 bits (15 gives 0x0111110A), and the OR sets the top byte
                // to FF whatever spilled into it.
                pixels->fillRect({double(x), double(y), 32, 32}, 0xFF000000u | uint32_t(0x123456 * (i + 1 + t * 16)));
                char entry[128];
                std::snprintf(entry, sizeof entry, R"(<SubTexture name="q%d" x="%d" y="%d" width="%d" height="%d"/>)",
                              i, x, y, kSize, kSize);
                xml += entry;
            }
            auto texture = gpu::Texture::fromBitmap(*device, pixels);
            sources.push_back(texture->source());
            atlases.push_back(gpu::TextureAtlas::fromXml(texture, xml + "</TextureAtlas>", "bench"));
        }
        for (int i = 0; i < kQuads; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "q%d", i % 16);
            // The texture changes with each quad when there are several, while the name cycles
            // through the 16 cells.
            auto img = gpu::Image::create(atlases[size_t(i % textures)]->getTexture(name));
            // Wrapping at 456 and 776 keeps the whole 24-unit quad inside the 480 by 800 target:
            // quad 13 would start at x 481 and goes to 25.
            img->setPosition((i * 37) % (480 - kSize), (i * 53) % (800 - kSize));
            if (i % 3 == 0) img->setAlpha(0.8);
            root->addChild(img);
        }
        // The raw side gets exactly the vertices the tree makes.
        for (int i = 0; i < kQuads; ++i) {
            // The cast holds because the loop above adds nothing but Images to the root.
            const auto& img = static_cast<gpu::Image&>(*root->getChildAt(i));
            SDL_Texture* t = img.texture()->source()->sdlTexture();
            // A run grows until the texture changes. One atlas gives a single run of 8,000
            // vertices and 12,000 indices; five textures in turn give 2,000 runs of 4 vertices and
            // 6 indices.
            if (runs.empty() || runs.back().texture != t) runs.push_back({t, {}, {}});
            const geom::Rectangle& r = img.texture()->region();
            // 128 is the side of the bitmaps made above and must change with them. Cell q5 starts
            // at 32 and is 24 wide, so u goes from 0.25 to 0.4375.
            const float sw = 128, u0 = float(r.x) / sw, v0 = float(r.y) / sw, u1 = float(r.right()) / sw,
                        v1 = float(r.bottom()) / sw;
            // Adding a half before the cast rounds to nearest: 0.8 gives 204.5, cut to 204.
            const SDL_Color c{255, 255, 255, Uint8(img.alpha() * 255 + 0.5)};
            const float x0 = float(img.x()), y0 = float(img.y()), x1 = x0 + kSize, y1 = y0 + kSize;
            auto& run = runs.back();
            // Taken before the four pushes, because indices count from the start of the run's own
            // vertices.
            const int base = int(run.vertices.size());
            run.vertices.push_back({{x0, y0}, c, {u0, v0}});
            run.vertices.push_back({{x1, y0}, c, {u1, v0}});
            run.vertices.push_back({{x0, y1}, c, {u0, v1}});
            run.vertices.push_back({{x1, y1}, c, {u1, v1}});
            // Two triangles sharing the diagonal from top right to bottom left. The second quad of
            // a run gets 4, 5, 6, 6, 5, 7.
            for (int k : {0, 1, 2, 2, 1, 3}) run.indices.push_back(base + k);
        }
    }

    void drawTree(gpu::Painter& painter) {
        gpu::RenderState state;
        root->render(painter, state);
        painter.flush();
        // SDL queues render commands, so the flush makes the software renderer do the drawing
        // inside the timed span.
        SDL_RenderFlush(device->renderer());
    }
    void drawRaw() {
        for (const Run& r : runs)
            SDL_RenderGeometry(device->renderer(), r.texture, r.vertices.data(), int(r.vertices.size()),
                               r.indices.data(), int(r.indices.size()));
        // The same flush as on the tree's side, so that both times include the actual drawing.
        SDL_RenderFlush(device->renderer());
    }
};

void compare(benchmark::State& state, int textures) {
    Scene scene(textures);
    gpu::Painter painter(*scene.device);
    painter.setTarget(nullptr);
    using clock = std::chrono::steady_clock;
    clock::duration tree{}, raw{};
    for (auto _ : state) {
        // The middle reading ends one side and starts the other, so nothing between them goes
        // uncounted. The scene and painter are made before the loop and stay out of both times.
        const auto a = clock::now();
        scene.drawTree(painter);
        const auto b = clock::now();
        scene.drawRaw();
        const auto c = clock::now();
        tree += b - a;
        raw += c - b;
    }
    const double n = double(state.iterations());
    state.counters["tree_us"] = std::chrono::duration<double, std::micro>(tree).count() / n;
    state.counters["raw_us"] = std::chrono::duration<double, std::micro>(raw).count() / n;
    // Taken from the tick totals, as the iteration count cancels out; above 1 means the tree costs
    // more.
    state.counters["ratio"] = double(tree.count()) / double(raw.count());
    // Counts the raw side's runs, 1 or 2,000, and is not measured from the painter.
    state.counters["calls"] = double(scene.runs.size());
}

void BM_TreeVsRaw_OneAtlas(benchmark::State& state) { compare(state, 1); }
void BM_TreeVsRaw_FiveTexturesInterleaved(benchmark::State& state) { compare(state, 5); }

BENCHMARK(BM_TreeVsRaw_OneAtlas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeVsRaw_FiveTexturesInterleaved)->Unit(benchmark::kMillisecond);

}  // namespace
