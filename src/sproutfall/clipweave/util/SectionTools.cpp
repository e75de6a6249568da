#include "sproutfall/clipweave/util/SectionTools.h"

#include <stdexcept>
#include <string>

#include "lattix/util/Value.h"
#include "sproutfall/clipweave/ControlCode.h"
#include "sproutfall/clipweave/SectionKind.h"

namespace sproutfall::clipweave::util {

namespace {

// Authored data arrives from outside the code: a broken section must fail here with its name,
// not as a huge or negative frame range further on.
const Section& checked(const std::shared_ptr<Section>& s) {
    if (!s) throw std::runtime_error("a timeline holds an empty section entry");
    if (!s->kind || &s->kind->type() != &SectionKind::type())
        throw std::runtime_error("section " + s->name + " has no end rule");
    if (s->begin < 1 || s->end < s->begin)
        throw std::runtime_error("section " + s->name + " covers frames " + std::to_string(s->begin) + " to " +
                                 std::to_string(s->end) + ", which is no frame range");
    return *s;
}

}  // namespace

ControlCodeMap SectionTools::toControlCodes(const SectionList& sections, int32_t totalFrames) {
    ControlCodeMap codes;
    for (const auto& entry : sections) {
        const Section& s = checked(entry);
        switch (s.kind->index()) {
            case SectionKind::Loop: codes.insert_or_assign(s.end, ControlCode::goTo(s.begin)); break;
            case SectionKind::Once: codes.insert_or_assign(s.end, ControlCode::stop()); break;
            case SectionKind::Pass: break;
            case SectionKind::Stop:
                for (int32_t f = s.begin; f <= s.end; ++f) codes.insert_or_assign(f, ControlCode::stop());
                break;
            case SectionKind::Goto: {
                const lattix::util::Value& p = s.kind->param(0);
                const std::string name = p.isText() ? p.asText() : std::string();
                const Section* target = nullptr;
                int found = 0;
                for (const auto& other : sections) {
                    if (other && other->name == name) {
                        target = other.get();
                        ++found;
                    }
                }
                if (found == 0) throw std::runtime_error("遷移先のセクション " + name + " が見つかりません。");
                if (found > 1) throw std::runtime_error("遷移先のセクション " + name + " が複数見つかりました。");
                codes.insert_or_assign(s.end, ControlCode::goTo(target->begin));
                break;
            }
        }
    }
    // With no sections there are no frames; frame 1 then plays on the spot instead of counting up
    // past every frame the timeline could have.
    int32_t last = totalFrames > 0 ? totalFrames : 1;
    if (!codes.count(last)) codes.emplace(last, ControlCode::goTo(1));
    return codes;
}

}  // namespace sproutfall::clipweave::util
