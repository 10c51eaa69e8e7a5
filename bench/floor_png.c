/* The floor of the start-up benchmark: a bare program that only writes a 640x480 16-colour
 * palette PNG with libpng's default settings, the least any headless run of conic has to do.
 * The picture is the black screen with one white row, so deflate sees a little content. */
#include <png.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
    return 2;
  }
  FILE* file = fopen(argv[1], "wb");
  if (file == NULL) return 1;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  png_infop info = png_create_info_struct(png);
  if (png == NULL || info == NULL || setjmp(png_jmpbuf(png))) return 1;
  png_init_io(png, file);
  png_set_IHDR(png, info, 640, 480, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = (png_byte)(i * 17);
    palette[i].green = (png_byte)(i * 17);
    palette[i].blue = (png_byte)(i * 17);
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  png_byte row[320];
  for (int y = 0; y < 480; ++y) {
    memset(row, y == 240 ? 0xff : 0x00, sizeof row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return fclose(file) == 0 ? 0 : 1;
}
