#pragma once
// Inside the platform layer only: start-up and tear-down of the text services.

namespace nv {

// Tells Qt's font matcher which installed family stands for each program face name.
// Needs the application object; called once when the runtime starts.
void InstallFontSubstitutions();

// Drops the fonts held for text drawing; called before the application object goes away,
// since fonts must not outlive it.
void ReleaseTextResources();

}  // namespace nv
