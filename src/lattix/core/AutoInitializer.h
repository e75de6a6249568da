#pragma once
// The wiring step of a gear's start: carries out the metadata tags of the holder's class and of
// every base class, most derived first.
namespace lattix::core {

class Gear;

class AutoInitializer {
public:
    static void autoInitialize(Gear& gear);
};

}  // namespace lattix::core
