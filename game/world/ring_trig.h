/*
 * Fixed tables of each outline point's cosine and sine, indexed like ringAngle from 0 to
 * kRingPoints - 1, so a lookup takes the place of a call to cos or sin. Hexadecimal float literals
 * spell each double bit for bit, so no decimal-to-binary conversion can move a last bit between
 * compilers. Both tables are constexpr and inline, so every translation unit shares one
 * definition. An index must lie in 0..79, and WrapRing brings a neighbour's index back into that
 * range. Each table must list exactly kRingPoints values, so changing the point count means
 * writing both tables out again.
 */
#pragma once
#include <array>

#include "game/world/world_state.h"

// The cosine and sine of each outline point's angle (`ringAngle`, 4.5 i
// degrees, turned to radians with the game's own pi) written out as numbers:
// the C libraries' cos and sin may differ in the last bit, and every build of
// the game must place the outline, and so play, exactly alike. The numbers are
// those the game has always computed; a test holds them to that.
inline constexpr std::array<double, kRingPoints> kRingCosine = {
    0x1p+0, 0x1.fe6bf2e27586dp-1, 0x1.f9b249433c047p-1, 0x1.f1da785ffbf33p-1,
    0x1.e6f0e13539406p-1, 0x1.d906bcf4a271cp-1, 0x1.c83201d5ec597p-1, 0x1.b48d406d22233p-1,
    0x1.9e3779bd1f4a7p-1, 0x1.8553ee4860771p-1, 0x1.6a09e66d67384p-1, 0x1.4c84746681ab2p-1,
    0x1.2cf2304ed1924p-1, 0x1.0b84ee97de6a4p-1, 0x1.d0e2e2c7896c6p-2, 0x1.87de2a8048711p-2,
    0x1.3c6ef38a74b92p-2, 0x1.de189a8c48cfap-3, 0x1.4060b6b1578bep-3, 0x1.415e539869c41p-4,
    0x1.ed60a11a62633p-30, -0x1.415e52a27c22fp-4, -0x1.4060b63784256p-3, -0x1.de189a14591bfp-3,
    -0x1.3c6ef34fcd5ebp-2, -0x1.87de2a474e296p-2, -0x1.d0e2e2909624ap-2, -0x1.0b84ee7d93a41p-1,
    -0x1.2cf23035df28ep-1, -0x1.4c84744f0efe9p-1, -0x1.6a09e657994aap-1, -0x1.8553ee3459b29p-1,
    -0x1.9e3779aaff4aap-1, -0x1.b48d405d05839p-1, -0x1.c83201c7ec87ep-1, -0x1.d906bce8d586dp-1,
    -0x1.e6f0e12bb1dcp-1, -0x1.f1da7858c91f9p-1, -0x1.f9b2493e691e2p-1, -0x1.fe6bf2e00a2aep-1,
    -0x1p+0, -0x1.fe6bf2e4e0e2cp-1, -0x1.f9b249480eeacp-1, -0x1.f1da78672ec6dp-1,
    -0x1.e6f0e13ec0a4dp-1, -0x1.d906bd006f5c9p-1, -0x1.c83201e3ec2aep-1, -0x1.b48d407d3ec2ep-1,
    -0x1.9e3779cf3f4a4p-1, -0x1.8553ee5c673b8p-1, -0x1.6a09e6833525ap-1, -0x1.4c84747df457dp-1,
    -0x1.2cf23067c3fbap-1, -0x1.0b84eeb229306p-1, -0x1.d0e2e2fe7cb3bp-2, -0x1.87de2ab942b8cp-2,
    -0x1.3c6ef3c51c141p-2, -0x1.de189b043883cp-3, -0x1.4060b72b2af1ep-3, -0x1.415e548e57653p-4,
    -0x1.720874d3c9ca6p-28, 0x1.415e51ac8e7fdp-4, 0x1.4060b5bdb0c0dp-3, 0x1.de18999c6967dp-3,
    0x1.3c6ef31526044p-2, 0x1.87de2a0e53e18p-2, 0x1.d0e2e259a2dd9p-2, 0x1.0b84ee6348de1p-1,
    0x1.2cf2301cecbfap-1, 0x1.4c8474379c521p-1, 0x1.6a09e641cb5d1p-1, 0x1.8553ee2052eep-1,
    0x1.9e377998df4aap-1, 0x1.b48d404ce8e4p-1, 0x1.c83201b9ecb66p-1, 0x1.d906bcdd089bep-1,
    0x1.e6f0e1222a77bp-1, 0x1.f1da7851964bep-1, 0x1.f9b249399637cp-1, 0x1.fe6bf2dd9ecefp-1,
};

// Sines of the same angles, entry for entry with kRingCosine: the pair at index i is the unit
// vector of ringAngle[i]. Angles grow toward ring direction 1, down-right, so a positive sine
// points down. For example, ring direction 2 (down) faces point 20, whose angle is 90 degrees.
// Point 0, at angle 0, has cosine 1 and sine 0 and faces right, as ring direction 0 does. The two
// tables must stay paired, because editing one entry alone would move that point off the circle.
inline constexpr std::array<double, kRingPoints> kRingSine = {
    0x0p+0, 0x1.415e531d72f3cp-4, 0x1.4060b6746dd8ap-3, 0x1.de189a5050f5bp-3,
    0x1.3c6ef36d210bfp-2, 0x1.87de2a63cb4d2p-2, 0x1.d0e2e2ac0fc88p-2, 0x1.0b84ee8ab9071p-1,
    0x1.2cf23042585dap-1, 0x1.4c84745ac854dp-1, 0x1.6a09e66280416p-1, 0x1.8553ee3e5d14bp-1,
    0x1.9e3779b40f4a9p-1, 0x1.b48d406513d35p-1, 0x1.c83201ceec70ap-1, 0x1.d906bceebbfc5p-1,
    0x1.e6f0e130758e3p-1, 0x1.f1da785c62896p-1, 0x1.f9b24940d2914p-1, 0x1.fe6bf2e13fd8ep-1,
    0x1p+0, 0x1.fe6bf2e3ab34dp-1, 0x1.f9b24945a577ap-1, 0x1.f1da7863955dp-1,
    0x1.e6f0e139fcf29p-1, 0x1.d906bcfa88e73p-1, 0x1.c83201dcec423p-1, 0x1.b48d40753073p-1,
    0x1.9e3779c62f4a7p-1, 0x1.8553ee5263d95p-1, 0x1.6a09e6784e2efp-1, 0x1.4c8474723b014p-1,
    0x1.2cf2305b4ac6ep-1, 0x1.0b84eea503cd3p-1, 0x1.d0e2e2e303102p-2, 0x1.87de2a9cc5951p-2,
    0x1.3c6ef3a7c8669p-2, 0x1.de189ac840a97p-3, 0x1.4060b6ee413e6p-3, 0x1.415e54136095ap-4,
    0x1.ed60a11a62633p-29, -0x1.415e522785536p-4, -0x1.4060b5fa9a725p-3, -0x1.de1899d861422p-3,
    -0x1.3c6ef33279b14p-2, -0x1.87de2a2ad105bp-2, -0x1.d0e2e2751c812p-2, -0x1.0b84ee706e40dp-1,
    -0x1.2cf2302965f46p-1, -0x1.4c84744355a87p-1, -0x1.6a09e64cb253fp-1, -0x1.8553ee2a56501p-1,
    -0x1.9e3779a1ef4aap-1, -0x1.b48d4054f733ap-1, -0x1.c83201c0ec9f3p-1, -0x1.d906bce2ef117p-1,
    -0x1.e6f0e126ee29dp-1, -0x1.f1da78552fb5bp-1, -0x1.f9b2493bffaafp-1, -0x1.fe6bf2ded47cfp-1,
    -0x1p+0, -0x1.fe6bf2e61690cp-1, -0x1.f9b2494a785dep-1, -0x1.f1da786ac830ap-1,
    -0x1.e6f0e1438456fp-1, -0x1.d906bd0655d22p-1, -0x1.c83201eaec13ap-1, -0x1.b48d40854d128p-1,
    -0x1.9e3779d84f4a4p-1, -0x1.8553ee666a9dep-1, -0x1.6a09e68e1c1c8p-1, -0x1.4c847489adadcp-1,
    -0x1.2cf230743d305p-1, -0x1.0b84eebf4e933p-1, -0x1.d0e2e319f657ap-2, -0x1.87de2ad5bfdcfp-2,
    -0x1.3c6ef3e26fc09p-2, -0x1.de189b40305e1p-3, -0x1.4060b76814a57p-3, -0x1.415e55094e36bp-4,
};

