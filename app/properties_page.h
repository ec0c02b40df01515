#pragma once
// The properties page in the explanation panel: opened by the popup item プロパティ for one
// symbol, it stays that symbol's page. Its details link opens that symbol's element details,
// whichever symbol the pointer passed over on its way to the panel.
#include "app/app.h"

namespace nv {

// The popup item プロパティ: the panel shows `symbol`'s properties.
void ShowProperties(App& app, int symbol);
// The pointer over the page while it is shown, `leftDown` as the pass read the left button: a
// click on 詳細情報 opens the element details, a press elsewhere drags the page.
void PropertiesPagePointer(App& app, bool leftDown);
// Once a pass: the page follows its symbol, drawn again when what it shows has changed
// (a stretch, a colour, a rotation).
void FollowPropertiesSymbol(App& app);
// A deleted symbol is no page's symbol any more; its page shown is cleared.
void ForgetPropertiesSymbol(App& app, int symbol);

}  // namespace nv
