/*
 * Paints a labelled grid with one cell for each manifest entry, using the pictures of the symbol
 * sets as written. Composer indexes the sets' textures and structures by name and follows a key
 * down through nested containers to single textures. ContactSheet::write draws each entry on a
 * large scratch picture, trims that to its content and fits the result into its cell over a
 * checkerboard. A key that leads to no structure or texture throws, and then no sheet is written.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "Brush.h"
#include "sproutfall/clipweave/Structure.h"

namespace assetgen {

using lattix::util::EnumValue;
using sproutfall::clipweave::Structure;

namespace {

class Composer {
public:
    explicit Composer(const std::vector<const SymbolSink*>& sets) {
        // The maps hold pointers into the sinks, so the sets must stay alive and unchanged while
        // the composer is used. When two sets carry the same name, the later set's entry replaces
        // the earlier one.
        for (const SymbolSink* s : sets) {
            for (const auto& t : s->textures) textures_[t.name] = &t;
            for (const auto& [k, v] : s->structures) structures_[k] = &v;
        }
    }

    void drawTexture(cairo_t* cr, const NamedTexture& t) {
        // A part is painted with its corner at the current point; any other picture is shifted
        // back so that its origin lands there.
        double x = t.part ? 0 : -t.picture.originX(), y = t.part ? 0 : -t.picture.originY();
        cairo_set_source_surface(cr, t.picture.surface(), x, y);
        cairo_paint(cr);
    }

    // The key's display at frame 1, as the builder makes it.
    void drawKey(cairo_t* cr, const std::string& key) {
        auto it = structures_.find(key);
        if (it == structures_.end()) throw std::runtime_error("the sheet finds no structure for " + key);
        const EnumValue& v = *it->second;
        if (Structure::isContainer(v)) {
            auto children = Structure::children(v, key);
            // Children are painted from the lowest depth up, so higher ones cover lower ones;
            // equal depths keep the child order through the index. A child whose first layout is
            // empty is not on show at frame 1 and is skipped.
            std::vector<std::pair<int, size_t>> order;
            for (size_t i = 0; i < children.size(); ++i)
                if (!children[i]->layouts.empty() && children[i]->layouts[0])
                    order.push_back({children[i]->layouts[0]->depth, i});
            std::sort(order.begin(), order.end());
            for (const auto& [depth, i] : order) {
                const auto& t = *children[i]->layouts[0]->transform;
                cairo_save(cr);
                cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
                cairo_transform(cr, &m);
                drawKey(cr, children[i]->path);
                cairo_restore(cr);
            }
        } else if (v.index() == Structure::Animation) {
            auto t = textures_.find(key + "0001");
            if (t == textures_.end()) throw std::runtime_error("the sheet finds no first frame of " + key);
            drawTexture(cr, *t->second);
        } else {
            auto t = textures_.find(key);
            if (t == textures_.end()) throw std::runtime_error("the sheet finds no texture " + key);
            drawTexture(cr, *t->second);
        }
    }

    void drawEntry(cairo_t* cr, const ManifestEntry& e) {
        if (e.type == ManifestEntry::Type::Prefix) {
            // The family side by side.
            double x = 0;
            // Members are numbered from 1 without padding, unlike the four-digit frames of an
            // animation. A member 40 wide moves the next one by 36.
            for (int i = 1; i <= e.count; ++i) {
                auto t = textures_.find(e.key + std::to_string(i));
                if (t == textures_.end()) throw std::runtime_error("the sheet finds no " + e.key + std::to_string(i));
                cairo_save(cr);
                cairo_translate(cr, x, 0);
                drawTexture(cr, *t->second);
                cairo_restore(cr);
                x += t->second->picture.width() * 0.8 + 4;
            }
            return;
        }
        drawKey(cr, e.key);
    }

private:
    std::map<std::string, const NamedTexture*> textures_;
    std::map<std::string, const EnumValue*> structures_;
};

}  // namespace

void ContactSheet::write(const Manifest& manifest, const std::vector<const SymbolSink*>& sets,
                         const std::string& path) {
    Composer composer(sets);
    const int cell = 220, label = 34, cols = 8;
    // Rounds up to whole rows: 17 entries give (17 + 7) / 8 = 3.
    int rows = int((manifest.entries.size() + cols - 1) / cols);
    Picture sheet(cols * cell, rows * (cell + label));
    Draw cr(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    for (size_t n = 0; n < manifest.entries.size(); ++n) {
        const ManifestEntry& e = manifest.entries[n];
        double cx = double(n % cols) * cell, cy = double(n / cols) * (cell + label);
        // A checkerboard shows what is transparent.
        for (int j = 0; j < cell / 20; ++j)
            for (int i = 0; i < cell / 20; ++i) {
                double g = ((i + j) % 2) ? 0.42 : 0.5;
                cairo_set_source_rgb(cr, g, g, g + 0.03);
                cairo_rectangle(cr, cx + i * 20 + 2, cy + j * 20 + 2, 20, 20);
                cairo_fill(cr);
            }
        // The origin in the middle leaves room for content at negative coordinates. The inner
        // block ends the drawing context before the picture is trimmed.
        Picture scratch(2400, 1800, 1200, 900);
        {
            Draw sc(scratch);
            composer.drawEntry(sc, e);
        }
        Picture t = scratch.trimmed();
        // Shrinks to fit 208 pixels but never enlarges: a picture 416 wide gets 0.5, one of 50 by
        // 50 stays at 1.
        double s = std::min({1.0, (cell - 12.0) / t.width(), (cell - 12.0) / t.height()});
        cairo_save(cr);
        cairo_translate(cr, cx + (cell - t.width() * s) / 2, cy + (cell - t.height() * s) / 2);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, t.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // The separator is nine characters long, hence cut + 9. A key without it is shown whole,
        // with no folder.
        size_t cut = e.key.find("\\texture\\");
        std::string folder = cut == std::string::npos ? "" : e.key.substr(0, cut);
        std::string name = cut == std::string::npos ? e.key : e.key.substr(cut + 9);
        Brush::text(cr, name, cx + cell / 2.0, cy + cell + 10, 12, {1, 1, 1}, {0, 0, 0}, 0);
        Brush::text(cr, folder + "  " + e.set + (e.type == ManifestEntry::Type::Prefix ? "  (prefix)" : "  " + e.kind),
                    cx + cell / 2.0, cy + cell + 25, 10, {0.75, 0.8, 0.9}, {0, 0, 0}, 0, false);
    }
    sheet.writePng(path);
}

}  // namespace assetgen
