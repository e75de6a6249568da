#pragma once
// Whether this build carries the developers' cheat panels (the title and power-up screens' debug
// buttons, the splash screen's jump button). The shipped build does not: their code is compiled
// out unless the build defines SPROUTFALL_DEV_SWITCHES=1 (for instance with
// -DCMAKE_CXX_FLAGS=-DSPROUTFALL_DEV_SWITCHES=1), whatever the development switches of
// DevConfig say. A screen puts its panel inside `#if SPROUTFALL_DEV_SWITCHES`, or asks
// shows(switch) where the code may stay.
#ifndef SPROUTFALL_DEV_SWITCHES
#define SPROUTFALL_DEV_SWITCHES 0
#endif

namespace debugpanel {

class DebugPanelBuild {
public:
    static constexpr bool CHEATS_COMPILED_IN = SPROUTFALL_DEV_SWITCHES != 0;
    // A panel that a development switch asks for, in this build.
    static constexpr bool shows(bool devSwitch) { return CHEATS_COMPILED_IN && devSwitch; }
};

}  // namespace debugpanel
