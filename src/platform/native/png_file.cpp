#include "platform/native/png_file.h"

#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/failure.h"

namespace conic {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw Failure(kPngWriteFailed, "conic: cannot write PNG file '" + path + "': " + reason);
}

}  // namespace

void WritePngFile(const Screen& screen, const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = Screen::kWidth;
  image.height = Screen::kHeight;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = kPalette.size();

  std::vector<png_byte> colormap;
  for (const Rgb& c : kPalette) colormap.insert(colormap.end(), {c.r, c.g, c.b});

  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) Fail(path, std::strerror(errno));
  const bool written = png_image_write_to_stdio(&image, file, 0, screen.pixels().data(),
                                                Screen::kWidth, colormap.data()) != 0;
  const int write_errno = std::ferror(file) ? errno : 0;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    const int close_errno = errno;
    // Only a half-written regular file is taken away: a device, a pipe or a link named as the
    // file (/dev/full, /dev/stdout) stays, even for root.
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(path.c_str());
    if (!written) {
      Fail(path, write_errno != 0 ? std::strerror(write_errno) : std::string(image.message));
    }
    Fail(path, std::strerror(close_errno));
  }
}

std::optional<Screen> ReadPngFile(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Screen> {
    if (error != nullptr) *error = why;
    return std::nullopt;
  };
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    return fail(path + ": " + image.message);
  }
  if (image.width != Screen::kWidth || image.height != Screen::kHeight) {
    png_image_free(&image);
    return fail(path + ": " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                ", not 640x480");
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
    return fail(path + ": " + image.message);
  }
  Screen screen;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      const png_byte* p = &rgb[(static_cast<size_t>(y) * Screen::kWidth + x) * 3];
      const Rgb colour{p[0], p[1], p[2]};
      int number = 0;
      while (number < 16 && !(kPalette[number] == colour)) ++number;
      if (number == 16) {
        return fail(path + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                    ") has a colour outside the palette");
      }
      screen.PutPixel(x, y, static_cast<uint8_t>(number));
    }
  }
  return screen;
}

}  // namespace conic
