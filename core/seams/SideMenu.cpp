/*
 * Joins the side menu and the drop-down panel behind one set of calls. Click subscriptions go to
 * the menu classes' static events, so no menu needs to exist yet, while level notices go to
 * whichever instances exist at that moment. The same owner pointer must be used to subscribe and
 * unsubscribe.
 */
#include "core/seams/SideMenu.h"

#include "menus/Desplegable.h"
#include "menus/Desplegable2.h"

namespace seams {

SideMenuSeam::SideMenuSeam()
    : SubscribeClicks([](const void* owner, SideMenuClick language, SideMenuClick back) {
        // The drop-down panel's language entry opens the same language panel.
        Desplegable::ClickLenguage.subscribe(owner, [language](Desplegable*) { language(nullptr); });
        Desplegable2::ClickLanguage.subscribe(owner, std::move(language));
        Desplegable2::ClickBack.subscribe(owner, std::move(back));
      }),
      UnsubscribeClicks([](const void* owner) {
        Desplegable::ClickLenguage.unsubscribe(owner);
        Desplegable2::ClickLanguage.unsubscribe(owner);
        Desplegable2::ClickBack.unsubscribe(owner);
      }),
      OnStartLevel([](Level* l) {
        if (Desplegable2* d = Desplegable2::Instance()) d->OnStartLevel(l);
        if (Desplegable* d = Desplegable::Instance()) d->OnStartLevel(l);
      }),
      OnEndLevel([](Level* l) {
        if (Desplegable2* d = Desplegable2::Instance()) d->OnEndLevel(l);
        if (Desplegable* d = Desplegable::Instance()) d->OnEndLevel(l);
      }) {}

SideMenuSeam& sideMenu() {
  static SideMenuSeam s;
  return s;
}

}  // namespace seams
