/*
 * Converts between encoded files and rows of four-byte pixels, and crops and scales those pixels.
 * Decoding chooses JPEG by its two-byte start marker and tries everything else as PNG; both
 * readers check the size in the header before they allocate the picture. Failure comes back as an
 * empty result, and no state is kept between calls.
 */
#include "engine/render/image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <jpeglib.h>  // Needs <cstdio> first.

namespace engine {
namespace {

// libjpeg's own handler ends the process, and it only warns of a file that is cut short.
struct JpegErrors : jpeg_error_mgr {
  JpegErrors() {
    jpeg_std_error(this);
    // libjpeg expects this handler not to return, so it jumps back to the `setjmp` in
    // `DecodeJpeg`, which must have run by then.
    error_exit = [](j_common_ptr jpeg) {
      std::longjmp(static_cast<JpegErrors*>(jpeg->err)->escape, 1);
    };
    emit_message = [](j_common_ptr jpeg, int level) {
      // Negative levels are warnings of corrupt data and count as failures here; trace messages
      // are dropped.
      if (level < 0) jpeg->err->error_exit(jpeg);
    };
  }
  std::jmp_buf escape{};
};

// Caps a picture at 8192 x 8192 x 4 bytes, or 256 MB, before anything is allocated for it.
bool FitsInMemory(unsigned width, unsigned height) {
  return width <= Image::kMaxSide && height <= Image::kMaxSide;
}

// The decoder's state belongs to the caller, so that nothing local to the frame that calls setjmp
// changes before a longjmp returns to it.
bool DecodeJpeg(std::string_view bytes, Image& image, jpeg_decompress_struct& jpeg,
                JpegErrors& errors) {
  // Zero on the first pass; any later error lands here with another value. `image` may be half
  // filled by then, and `DecodeImage` discards it.
  if (setjmp(errors.escape) != 0) {
    jpeg_destroy_decompress(&jpeg);
    return false;
  }
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&jpeg, TRUE);
  // Leaves by the error path, so that the decoder is destroyed there too.
  if (!FitsInMemory(jpeg.image_width, jpeg.image_height)) std::longjmp(errors.escape, 1);
  // With this layout libjpeg writes four bytes a pixel, alpha 255, straight into the image's rows.
  jpeg.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg);
  image = Image(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
  // `jpeg_read_scanlines` advances `output_scanline`, which ends the loop.
  while (jpeg.output_scanline < jpeg.output_height) {
    JSAMPROW row = &image.At(0, static_cast<int>(jpeg.output_scanline)).r;
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  jpeg_destroy_decompress(&jpeg);
  return true;
}

bool ReadJpeg(std::string_view bytes, Image& image) {
  JpegErrors errors;
  jpeg_decompress_struct jpeg{};
  // Must be set before `jpeg_create_decompress`, which can already report errors.
  jpeg.err = &errors;
  return DecodeJpeg(bytes, image, jpeg, errors);
}

bool ReadPng(std::string_view bytes, Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
  if (!FitsInMemory(png.width, png.height)) {
    // Only a refusal needs this: libpng frees its state itself when a read fails or finishes.
    png_image_free(&png);
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  image = Image(static_cast<int>(png.width), static_cast<int>(png.height));
  return png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) != 0;
}

}  // namespace

// True for an empty image as well.
bool Image::IsOpaque() const {
  return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

Image Image::Cropped(int left, int top, int columns, int rows) const {
  Image part(columns, rows);
  // Only the overlap is copied. With left -2 and 5 columns, source columns 0 to 2 land in 2 to 4,
  // and 0 and 1 stay clear.
  for (int y = std::max(top, 0); y < std::min(top + rows, height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + columns, width); ++x) {
      part.At(x - left, y - top) = At(x, y);
    }
  }
  return part;
}

Image Image::Resized(int columns, int rows) const {
  Image resized(columns, rows);
  if (Empty()) return resized;
  const auto resizeRows = [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      for (int x = 0; x < columns; ++x) {
        // Rounds down to the nearest source pixel: from 4 columns to 8, column 5 takes 5 * 4 / 8 =
        // 2.
        resized.At(x, y) = At(x * width / columns, y * height / rows);
      }
    }
  };
  // Each worker writes rows of its own, and all have joined before the picture is handed back.
  const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
  // Rounded up so that the bands cover every row: 10 rows for 4 workers gives bands of 3, 3, 3 and
  // 1. The calling thread does the first, and the closing brace joins the others.
  const int band = (rows + workers - 1) / workers;
  {
    std::vector<std::jthread> threads;
    for (int first = band; first < rows; first += band) {
      threads.emplace_back(resizeRows, first, std::min(first + band, rows));
    }
    resizeRows(0, std::min(band, rows));
  }
  return resized;
}

std::optional<Image> DecodeImage(std::string_view bytes) {
  Image image;
  const bool read = bytes.starts_with("\xFF\xD8") ? ReadJpeg(bytes, image) : ReadPng(bytes, image);
  if (!read) return std::nullopt;
  return image;
}

std::string EncodePng(const Image& image) {
  if (image.Empty()) return {};
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = image.width;
  png.height = image.height;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;  // Unfiltered rows, which also decode fastest.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  // Sized for the worst case; the write sets `size` to the bytes really used, and the rest is cut
  // off.
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    return {};
  }
  bytes.resize(size);
  return bytes;
}

// JPEG has no alpha, so it is dropped and clear pixels show whatever colour they hold.
std::string EncodeJpeg(const Image& image, int quality) {
  if (image.Empty()) return {};
  jpeg_error_mgr errors{};
  jpeg_compress_struct jpeg{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = image.width;
  jpeg.image_height = image.height;
  jpeg.input_components = 4;
  jpeg.in_color_space = JCS_EXT_RGBA;
  // Needs the input colour space, and resets quality and sampling, so it comes after the one and
  // before the others.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, quality, TRUE);
  // Colour at full resolution, or it would bleed across ink lines.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < image.height; ++y) {
    auto* row = const_cast<JSAMPROW>(&image.At(0, y).r);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  // Flushes the last bytes and settles `buffer` and `size`, so they are read only after this.
  // libjpeg allocated the buffer with malloc, and it is freed here.
  jpeg_finish_compress(&jpeg);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&jpeg);
  std::free(buffer);
  return bytes;
}

}  // namespace engine
