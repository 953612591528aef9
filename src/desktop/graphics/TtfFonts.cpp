#include "desktop/graphics/TtfFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "desktop/graphics/ByteHash.h"
#include "desktop/graphics/KeptFonts.h"
#include "desktop/graphics/Pixels.h"
#include "engine/core/Base.h"
#include "engine/core/Files.h"

namespace fm {
namespace {

// Room for the largest of common system fonts, whole collections of Chinese, Japanese and Korean among them; the two
// that the game ships are far smaller.
constexpr std::uint64_t kMaxFontBytes = 32 << 20;
// SDL2_ttf measures in whole pixels, which at this size are fine enough.
constexpr int kMeasuringSize = 1000;
constexpr int kMaxPixelSize = 1024;

struct TtfLibrary {
  TtfLibrary() { TTF_Init(); }
  ~TtfLibrary() { TTF_Quit(); }
};

std::string ToUtf8(const std::u32string& text) {
  const Owned<char, SDL_free> converted(SDL_iconv_string(
      "UTF-8", "UTF-32LE", reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(char32_t)));
  return converted ? converted.get() : "";
}

// `pen` is the pen's place in the surface, whose pixels are ARGB.
GlyphImage CropToInk(const SDL_Surface& surface, SDL_Point pen) {
  const auto coverage = [&](int x, int y) {
    return static_cast<std::uint8_t>(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24);
  };
  SDL_Point min{surface.w, surface.h};
  SDL_Point max{0, 0};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (coverage(x, y) == 0) continue;
      min = {std::min(min.x, x), std::min(min.y, y)};
      max = {std::max(max.x, x + 1), y + 1};
    }
  }
  if (max.x == 0) return {};
  GlyphImage image{{max.x - min.x, max.y - min.y}, min.x - pen.x, pen.y - min.y};
  image.bitmap.pixels.assign(static_cast<std::size_t>(image.bitmap.width) * image.bitmap.height * 4, 255);
  std::size_t alpha = 3;
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x, alpha += 4) image.bitmap.pixels[alpha] = coverage(x, y);
  }
  return image;
}

// Read a block at a time: the fallback is larger than all that the file of kept glyphs holds.
std::optional<std::uint64_t> HashOfFile(const std::string& path) {
  Files::OpenedFile file(path, kMaxFontBytes);
  ByteHash hash(static_cast<std::size_t>(file.Size()));
  std::vector<char> block(64 << 10);
  for (std::optional<std::size_t> count; (count = file.ReadSome(block.data(), block.size())) && *count > 0;) {
    hash.Add(block.data(), *count);
  }
  if (!file) return std::nullopt;
  return hash.Value();
}

using Font = Owned<TTF_Font, TTF_CloseFont>;

// The font reads its file as it needs, from `bytes`, which must outlive it.
Font OpenFont(const std::string& file, const std::string& bytes) {
  Font font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize));
  if (!font) throw FatalError("the font " + file + " cannot be read");
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

std::string ReadFont(const std::string& file) {
  Files::BoundedRead read = Files::ReadWithin(file, kMaxFontBytes);
  if (!read) throw FatalError("the font " + file + " " + read.Reason());
  return std::move(read.text);
}

class Typeface {
 public:
  explicit Typeface(const std::string& file)
      : bytes_(ReadFont(file)), font_(OpenFont(file, bytes_)), measuring_(OpenFont(file, bytes_)) {}
  // The fonts point into the bytes.
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font_.get(), character); }

  int Advance(char32_t character) {
    int advance = 0;
    TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return advance;
  }

  // SDL2_ttf's own kerning call reads a table that newer fonts lack, so the pair is shaped and measured instead.
  int Kerning(char32_t left, char32_t right) {
    return Width({left, right}) - Width({left}) - Width({right}) + Width({});
  }

  GlyphImage Rasterize(char32_t character, int pixelSize, int outline) {
    SetSize(pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font_.get(), character, &left, nullptr, nullptr, &top, nullptr);
    // The surface is a line of text, grown where the glyph sticks out of it, and by the outline all round.
    const SDL_Point pen{std::max(0, -left) + outline, std::max(top, TTF_FontAscent(font_.get())) + outline};
    if (outline > 0) TTF_SetFontOutline(font_.get(), outline);
    const Surface surface(TTF_RenderGlyph32_Blended(font_.get(), character, {255, 255, 255, 255}));
    if (outline > 0) TTF_SetFontOutline(font_.get(), 0);
    return surface ? CropToInk(*surface, pen) : GlyphImage();
  }

 private:
  void SetSize(int size) {
    if (size != size_ && TTF_SetFontSize(font_.get(), size) == 0) size_ = size;
  }

  // Between two bars, so that ink which overhangs the text's ends does not count.
  int Width(const std::u32string& text) {
    const auto [entry, isNew] = widths_.try_emplace(text);
    if (isNew) TTF_SizeUTF8(measuring_.get(), ToUtf8(U"|" + text + U"|").c_str(), &entry->second, nullptr);
    return entry->second;
  }

  TtfLibrary library_;
  const std::string bytes_;
  Font font_;
  int size_ = kMeasuringSize;
  // A font forgets its glyphs whenever its size changes, so measuring has one of its own.
  Font measuring_;
  std::unordered_map<std::u32string, int> widths_;
};

class TtfFonts final : public Fonts {
 public:
  explicit TtfFonts(FontFiles files) : files_(std::move(files)), main_(files_.main) {}

  float Advance(char32_t character) override {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) entry->second = static_cast<float>(FaceOf(character).Advance(character)) / kMeasuringSize;
    return entry->second;
  }

  float Kerning(char32_t left, char32_t right) override {
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew && left >= U' ' && right >= U' ' && main_.Has(left) && main_.Has(right)) {
      entry->second = static_cast<float>(main_.Kerning(left, right)) / kMeasuringSize;
    }
    return entry->second;
  }

  GlyphImage Rasterize(char32_t character, int pixelSize, int outline) override {
    if (pixelSize < 1 || pixelSize > kMaxPixelSize) return {};
    return FaceOf(character).Rasterize(character, pixelSize, std::clamp(outline, 0, pixelSize));
  }

 private:
  Typeface& FaceOf(char32_t character) {
    if (main_.Has(character)) return main_;
    if (!fallback_) fallback_.emplace(files_.fallback);
    return *fallback_;
  }

  const FontFiles files_;
  Typeface main_;
  std::optional<Typeface> fallback_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace

std::unique_ptr<Fonts> CreateTtfFonts(const std::string& cacheFolder, const FontFiles& files) {
  if (cacheFolder.empty()) return std::make_unique<TtfFonts>(files);
  const std::optional<std::uint64_t> main = HashOfFile(files.main);
  // Opened at once, to say why it cannot be.
  if (!main) return std::make_unique<TtfFonts>(files);
  const SDL_version* library = TTF_Linked_Version();
  const std::uint64_t version =
      std::uint64_t{library->major} << 16 | std::uint64_t{library->minor} << 8 | library->patch;
  const std::uint64_t key = Mix(Mix(version, *main), HashOfFile(files.fallback).value_or(0));
  return std::make_unique<KeptFonts>(cacheFolder + "/glyphs.kept", key,
                                     [files] { return std::make_unique<TtfFonts>(files); });
}

}  // namespace fm
