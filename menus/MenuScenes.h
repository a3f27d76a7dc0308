#pragma once
// Builders of the navigation scenes: the splash (part of the first scene), the lobby, the
// chapter menu, the chapter sub-menu, the side menu, the drop-down panel and the language panel.
namespace eng {
class Scene;
}

namespace menus {

/// Adds the splash panels and their white veil to the scene being built.
void buildSplash();
void buildLobby(eng::Scene& scene);
void buildMenu(eng::Scene& scene);
void buildSubMenu(eng::Scene& scene);
void buildDesplegable(eng::Scene& scene);
/// The drop-down panel, the menu of the other style.
void buildDropDown(eng::Scene& scene);
void buildLenguage(eng::Scene& scene);
/// The parental gate, merged over the current scene by ParentalControl::Open.
void buildParentalControl(eng::Scene& scene);
/// The parents' corner, merged over the current scene once the gate is passed.
void buildParentsCorner(eng::Scene& scene);

}  // namespace menus
