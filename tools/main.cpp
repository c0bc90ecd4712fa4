// gelmora-make-assets: writes the six screen pictures, the key glyphs and the
// window icon into one folder, the wave effects into another, the music as a
// wave file that scripts/make-assets.sh encodes to MP3, and the menu icons into
// a fourth.
#include <exception>
#include <iostream>

#include "tools/assets.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: gelmora-make-assets <pictures folder> <sound folder> <music wave file> <icons folder>\n";
    return 2;
  }
  try {
    const std::string pictures = argv[1], sounds = argv[2];
    assets::MakeTitle(pictures);
    assets::MakePlayField(pictures);
    assets::MakeGameOver(pictures);
    assets::MakeYouWin(pictures);
    assets::MakeLevelComplete(pictures);
    assets::MakeHowToPlay(pictures);
    assets::MakeKeyGlyphs(pictures);
    assets::MakeIcon(pictures);
    assets::MakeSoundEffects(sounds);
    assets::MakeMusicWave(argv[3]);
    assets::MakeDesktopIcons(argv[4]);
  } catch (const std::exception& e) {
    std::cerr << "gelmora-make-assets: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
