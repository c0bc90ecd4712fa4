#pragma once
// The generators of every picture and sound of the game. Each writes its files
// into the given folder; the same program always writes the same bytes.
#include <string>

namespace assets {

void MakeTitle(const std::string& folder);
void MakeGameOver(const std::string& folder);
void MakeYouWin(const std::string& folder);
void MakeLevelComplete(const std::string& folder);
void MakeHowToPlay(const std::string& folder);
// The glyphs the game letters the how-to-play screen's letter block with,
// keyglyphs.png (game/render/key_caps.h).
void MakeKeyGlyphs(const std::string& folder);
void MakePlayField(const std::string& folder);
// The game window's 32 x 32 icon, icon.png.
void MakeIcon(const std::string& folder);
// The menu icons of both programs at every size the desktop is given:
// gelmora-N.png and stepgrid-N.png.
inline constexpr int kDesktopIconSizes[] = {32, 64, 128, 256};
void MakeDesktopIcons(const std::string& folder);

void MakeSoundEffects(const std::string& folder);
// The music as a wave file; scripts/make-assets.sh encodes it to MP3 with lame.
void MakeMusicWave(const std::string& path);

}  // namespace assets
