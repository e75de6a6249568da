#pragma once
// The kill combo as a read-only face; a marker that nothing reads.
namespace sproutfall::scene::battle::system {

class ComboPeek {
public:
    virtual ~ComboPeek() = default;
};

}  // namespace sproutfall::scene::battle::system
