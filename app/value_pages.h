#pragma once
// The explanation panel's value pages: the rotation, line-width and position pages a symbol
// window's popup command opens, with the value box and OK beside their text.
#include "app/app.h"

namespace nv {

// Opens `which` for `symbol`: the title is the symbol's name and the page's suffix; the text is
// rendered unless the page is already up; the value box and OK are placed and shown, the box
// selected and focused, and for the position page filled with the symbol's position "x,y".
void OpenValuePage(App& app, ValuePage which, int symbol);

// The element correction's page for `symbol` ("の補正"): its text for corrections of places or
// of sizes, OK and 終了; the value box too when sizes are typed.
void ShowCorrectionPage(App& app, int symbol, bool sizes);

// The panel cleared of the page shown and its title.
void CloseValuePage(App& app);

// A deleted symbol is no page's symbol any more; a page shown for it is cleared.
void ForgetValuePageSymbol(App& app, int symbol);

// The same for page `which` alone: a symbol given back its look before any turn is no longer
// the rotation page's.
void ForgetValuePageSymbol(App& app, ValuePage which, int symbol);

}  // namespace nv
