#include "platform/native/png_file.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "core/failure.h"
#include "lang/lang.h"
#include "platform/native/atomic_file.h"

namespace conic {
namespace {

// The path is the user's own text: quoted so that its control characters cannot drive the
// terminal, but never shortened.
[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw Failure(kPngWriteFailed, "conic: cannot write PNG file '" +
                                     lang::QuoteInput(path, std::string::npos) + "': " + reason);
}

struct WriteError {
  char message[160];
};

void OnError(png_structp png, png_const_charp message) {
  auto* error = static_cast<WriteError*>(png_get_error_ptr(png));
  std::snprintf(error->message, sizeof error->message, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void Append(png_structp png, png_bytep data, png_size_t length) {
  bool appended = true;
  try {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
  } catch (const std::bad_alloc&) {
    appended = false;
  }
  if (!appended) png_error(png, "out of memory");
}

void Flush(png_structp) {}

// The screen as the bytes of a 4-bit palette image with the sRGB chunk. Run-length deflate: the
// screen is long runs of one colour, which it codes as tightly as zlib's default matching (a few
// percent tighter on the graphs measured) in a quarter of the time, where the default cost about
// as much as the rest of a headless run. libpng leaves this frame through longjmp on an error, so
// nothing in it has a destructor.
bool EncodePng(const Screen& screen, std::string* out, WriteError* error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, OnError, OnWarning);
  if (png == nullptr) {
    std::snprintf(error->message, sizeof error->message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, Append, Flush);
  png_set_IHDR(png, info, Screen::kWidth, Screen::kHeight, 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[kPalette.size()];
  for (size_t i = 0; i < kPalette.size(); ++i) {
    palette[i] = {kPalette[i].r, kPalette[i].g, kPalette[i].b};
  }
  png_set_PLTE(png, info, palette, kPalette.size());
  png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  // The screen's rows are already the image's: no copy between.
  for (int y = 0; y < Screen::kHeight; ++y) png_write_row(png, screen.Row(y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void CheckPngPath(const std::string& path) {
  try {
    CheckFileWritable(path);
  } catch (const FileWriteError& e) {
    Fail(path, e.reason());
  }
}

void WritePngFile(const Screen& screen, const std::string& path) { EncodedPng(screen).Write(path); }

EncodedPng::EncodedPng(const Screen& screen) {
  WriteError error{};
  if (!EncodePng(screen, &bytes_, &error)) error_ = error.message;
}

void EncodedPng::Write(const std::string& path) const {
  if (!error_.empty()) Fail(path, error_);
  const std::string& bytes = bytes_;
  try {
    // Not synced: the picture of a run is made again by running it again, and the fsync cost
    // more than the whole rest of a run whenever the disk was busy (bench/startup.py).
    WriteFileAtomically(path, bytes, Durability::kRenamed);
  } catch (const FileWriteError& e) {
    Fail(path, e.reason());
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
