// The installer's resources, declared in code at start-up.
//
// | kind   | id  | what                                                                           |
// |--------|-----|--------------------------------------------------------------------------------|
// | bitmap | 920 | the logo picture, 350 x 211, the dictionary program's logo; the logo window    |
// |        |     | shows its left 200 columns                                                     |
#pragma once

class TModule;

namespace installer {

inline constexpr int IDB_INSTALL_LOGO = 920;

// Adds the resources to the module (null: the program's).
void AddInstallResources(TModule* module = nullptr);

} // namespace installer
