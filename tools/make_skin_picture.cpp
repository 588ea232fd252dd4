// Draws the Heritage popout skin's header logo: an old desktop computer in the grey 3D style
// of classic desktops, as 16 x 16 pixel art scaled to 32 x 32 in 2 x 2 blocks on a
// transparent ground.
// Usage: kavo-make-skin-picture taskman.png
#include <QImage>
#include <QRgb>
#include <cstdio>

namespace {

constexpr int kDesignSide = 16;
constexpr int kBlock = 2;

// One letter per design pixel; '.' is transparent.
constexpr const char* kDesign[kDesignSide] = {
    ".KKKKKKKKKKKKKK.",  // monitor outline
    ".KWWWWWWWWWWWGK.",  // white bevel, dark shading on the right
    ".KWSKKKKKKKKSGK.",  // silver frame around the black screen
    ".KWSKKKKLKKKSGK.",  // the activity trace
    ".KWSKKKLKLKKSGK.", ".KWSLLLKKKLLSGK.", ".KWSKKKKKKKKSGK.",
    ".KWSKKKKKNNNSGK.",  // the navy band in the screen's lower right corner
    ".KWSKKKKKNNNSGK.", ".KWSSSSSSSSSSGK.", ".KGGGGGGGGGGGGK.",
    ".....KGGGGK.....",  // the neck
    "KKKKKKKKKKKKKKKK",  // the system unit
    "KWWWWWWWWWWWWWGK",
    "KWSKKKKKSSSSLSGK",  // drive slot and power light
    "KKKKKKKKKKKKKKKK",
};

struct Ink {
    char letter;
    QRgb color;
};

// The six colours of the classic grey desktop.
constexpr Ink kInks[] = {
    {'K', 0xFF000000}, {'G', 0xFF808080}, {'S', 0xFFC0C0C0},
    {'W', 0xFFFFFFFF}, {'L', 0xFF00FF00}, {'N', 0xFF000080},
};

QRgb ColorOf(char letter) {
    for (const Ink& ink : kInks) {
        if (ink.letter == letter) return ink.color;
    }
    return 0x00000000;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s taskman.png\n", argv[0]);
        return 2;
    }
    QImage picture(kDesignSide * kBlock, kDesignSide * kBlock, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, ColorOf(kDesign[y / kBlock][x / kBlock]));
    }
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
