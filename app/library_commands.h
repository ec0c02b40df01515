#pragma once
// What the desktop does around a library change: the busy pointer, the failure message under
// the library's title, the user's library face on the menu bar and its count.
#include "app/app.h"

namespace nv {

// The popup command "ユーザーズ記号ライブラリへ登録": `symbol` into the user's library (library 1
// for the extended library, which no menu item offers).
void RegisterInLibrary(App& app, int symbol, int library = 0);

// Deletes entry `entry` of `library` (the user's library window offers it); false when it was
// refused, after the message.
bool DeleteFromLibrary(App& app, int library, int entry);

}  // namespace nv
