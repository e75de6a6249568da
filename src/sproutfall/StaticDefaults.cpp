// The one home of the fixed numbers that the battle, its view and the menus keep as class
// constants (the field's size and walls, the posts' positions, the factories' ranges, the HUD's
// and the lists' layout). Each is defined here with its value, so that they stand together and
// are in place before the game starts; the classes declare them as `static const`.
//
// Values that depend on the run (the build profile, the version) are set by
// Sproutfall::setStaticDefaults instead.
