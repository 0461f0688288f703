// iconmaker: draws the desktop icon (the game's mark on a rounded tile) as PNG files, one per
// size, so that no picture has to be kept in the repository.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "artwork/app_icon.h"
#include "platform/draw/cairo_canvas.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: iconmaker OUTDIR SIZE...\n"
                 "writes OUTDIR/<SIZE>x<SIZE>/apps/trigon.png for every size\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  for (int i = 2; i < argc; ++i) {
    char* end = nullptr;
    const long parsed = std::strtol(argv[i], &end, 10);
    if (*end != '\0' || parsed < 16 || parsed > 1024) {
      std::fprintf(stderr, "iconmaker: bad size '%s' (16 to 1024)\n", argv[i]);
      return 2;
    }
    const int size = int(parsed);
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = out / dim / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    trigon::draw::CairoCanvas canvas(size, size);
    trigon::drawAppIcon(canvas, size);
    if (!canvas.writePng((dir / "trigon.png").string())) {
      std::fprintf(stderr, "iconmaker: cannot write %s\n", (dir / "trigon.png").c_str());
      return 1;
    }
  }
  return 0;
}
