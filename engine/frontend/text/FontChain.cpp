/*
 * Finds the Noto font files on disk and opens each usable face twice over one block of memory,
 * once for HarfBuzz and once for FreeType. Load drives the set-up: it walks the folders, fills the
 * face slots by role, then sets a first language and size. After that SetLanguage decides which
 * loaded roles are tried and in what order, and the coverage look-ups follow that order. SetSize
 * keeps both libraries at the same scale, so shaped advances and rasterised glyphs agree.
 */
#include "text/FontChain.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/Log.h"

namespace eng::text {

namespace {

namespace fs = std::filesystem;

// Preferred file first; the plain Arabic face stands in if only fonts-noto-core is present.
const std::vector<std::string> kLatinFiles{"NotoSans-Regular.ttf"};
const std::vector<std::string> kArabicFiles{"NotoSansArabicUI-Regular.ttf",
                                            "NotoSansArabic-Regular.ttf"};
const std::vector<std::string> kCjkFiles{"NotoSansCJK-Regular.ttc"};

// The order must follow the Role enum from kCjkJp on, because Load turns an index here into a role
// by adding it: index 2, the SC family, becomes kCjkJp + 2 = kCjkSc.
constexpr std::array<std::string_view, 4> kCjkFamilies{"Noto Sans CJK JP", "Noto Sans CJK KR",
                                                       "Noto Sans CJK SC", "Noto Sans CJK TC"};

// One walk over the folders, remembering the first path of every file name asked for.
std::map<std::string, std::string> FindFiles(std::string_view dir) {
  std::vector<fs::path> roots;
  if (dir.empty()) {
    roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
  } else {
    roots = {fs::path(dir)};
  }
  std::vector<std::string> wanted;
  for (const auto* list : {&kLatinFiles, &kArabicFiles, &kCjkFiles}) {
    wanted.insert(wanted.end(), list->begin(), list->end());
  }
  std::map<std::string, std::string> found;
  for (const fs::path& root : roots) {
    // With an error code instead of exceptions, a root that does not exist is skipped, and an
    // error in mid-walk ends only that root; files found so far are kept.
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (std::find(wanted.begin(), wanted.end(), name) != wanted.end() && !found.count(name)) {
        found.emplace(name, it->path().string());
      }
    }
  }
  return found;
}

// The order of names is the preference, whatever order the walk met the files in. An empty string
// means none was found.
std::string FirstFound(const std::map<std::string, std::string>& found,
                       const std::vector<std::string>& names) {
  for (const std::string& n : names) {
    auto it = found.find(n);
    if (it != found.end()) {
      return it->second;
    }
  }
  return {};
}

}  // namespace

// FreeType reads glyphs straight from the blob's memory without copying it, so each face is closed
// before its blob is released, and the library goes last. Roles that were never opened hold null,
// which the HarfBuzz destroy calls accept.
FontChain::~FontChain() {
  for (Face& f : faces_) {
    if (f.ft != nullptr) {
      FT_Done_Face(f.ft);
    }
    hb_font_destroy(f.hb);
    hb_blob_destroy(f.blob);
  }
  if (library_ != nullptr) {
    FT_Done_FreeType(library_);
  }
}

// Needs library_ initialised. The slot is filled only after both the file and the FreeType face
// have opened, so a failure leaves ft null, which the rest of the class reads as "not loaded". It
// does not release what a slot already holds, so a role is to be opened once.
bool FontChain::Open(int role, const std::string& path, unsigned index) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (blob == nullptr) {
    log::Warn("text: cannot read font file {}", path);
    return false;
  }
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  FT_Face ft = nullptr;
  if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(data),
                         static_cast<FT_Long>(length), static_cast<FT_Long>(index), &ft) != 0) {
    log::Warn("text: FreeType cannot open face {} of {}", index, path);
    hb_blob_destroy(blob);
    return false;
  }
  hb_face_t* face = hb_face_create(blob, index);
  Face& f = faces_[role];
  f.blob = blob;
  f.hb = hb_font_create(face);
  // The font holds its own reference to the face, so the local one can be dropped here.
  hb_face_destroy(face);
  f.ft = ft;
  f.path = path;
  return true;
}

std::unique_ptr<FontChain> FontChain::Load(std::string_view dir) {
  std::unique_ptr<FontChain> chain(new FontChain());
  if (FT_Init_FreeType(&chain->library_) != 0) {
    log::Error("text: FreeType failed to initialise");
    return nullptr;
  }
  const auto found = FindFiles(dir);
  const std::string where = dir.empty() ? std::string("/usr/share/fonts") : std::string(dir);

  const std::string latin = FirstFound(found, kLatinFiles);
  if (latin.empty() || !chain->Open(kLatin, latin, 0)) {
    log::Error("text: {} not found under {} (Debian package fonts-noto-core); no text can be drawn",
               kLatinFiles.front(), where);
    return nullptr;
  }
  const std::string arabic = FirstFound(found, kArabicFiles);
  if (arabic.empty() || !chain->Open(kArabic, arabic, 0)) {
    log::Warn("text: {} not found under {} (Debian package fonts-noto-ui-core); Arabic draws as boxes",
              kArabicFiles.front(), where);
  }
  const std::string cjk = FirstFound(found, kCjkFiles);
  if (!cjk.empty()) {
    // Which index holds which region is read from the family names, not assumed.
    FT_Face probe = nullptr;
    // Stays 0 when the collection cannot be opened, so the loop is skipped and all four families
    // are reported missing below.
    FT_Long count = 0;
    if (FT_New_Face(chain->library_, cjk.c_str(), 0, &probe) == 0) {
      count = probe->num_faces;
      FT_Done_Face(probe);
    }
    for (FT_Long i = 0; i < count; ++i) {
      if (FT_New_Face(chain->library_, cjk.c_str(), i, &probe) != 0) {
        continue;
      }
      const std::string_view family = probe->family_name != nullptr ? probe->family_name : "";
      // The name must match exactly, so a monospaced family in the same collection is passed over,
      // and the first match for a role wins. The family view points into probe, which therefore
      // stays open until this loop is done.
      for (std::size_t k = 0; k < kCjkFamilies.size(); ++k) {
        const int role = kCjkJp + static_cast<int>(k);
        if (family == kCjkFamilies[k] && chain->faces_[role].ft == nullptr) {
          chain->Open(role, cjk, static_cast<unsigned>(i));
        }
      }
      FT_Done_Face(probe);
    }
  }
  std::string missing;
  for (std::size_t k = 0; k < kCjkFamilies.size(); ++k) {
    if (chain->faces_[kCjkJp + static_cast<int>(k)].ft == nullptr) {
      missing += (missing.empty() ? "" : ", ") + std::string(kCjkFamilies[k]);
    }
  }
  if (!missing.empty()) {
    log::Warn("text: {} not found in {} under {} (Debian package fonts-noto-cjk); CJK draws as boxes",
              missing, kCjkFiles.front(), where);
  }
  // Both calls come after the last Open: SetLanguage lists only faces already loaded, and SetSize
  // scales only those and returns early if the size is repeated. 24 * 64 = 1536 is 24 px in 26.6
  // units.
  chain->SetLanguage(Language::En);
  chain->SetSize(24 * 64);
  return chain;
}

void FontChain::SetLanguage(Language language) {
  language_ = language;
  const std::string code(LanguageCode(language));
  hbLanguage_ = hb_language_from_string(code.c_str(), -1);
  int cjk = kCjkJp;
  switch (CjkFaceFor(language)) {
    case CjkFace::Jp: cjk = kCjkJp; break;
    case CjkFace::Kr: cjk = kCjkKr; break;
    case CjkFace::Sc: cjk = kCjkSc; break;
    case CjkFace::Tc: cjk = kCjkTc; break;
  }
  // Only one CJK face enters the chain. If the face for ZhCN is not loaded, the JP one does not
  // replace it, and the order is just Latin and Arabic.
  std::vector<int> wanted;
  if (IsCjk(language)) {
    wanted = {cjk, kLatin, kArabic};
  } else if (IsRightToLeft(language)) {
    wanted = {kArabic, kLatin, cjk};
  } else {
    wanted = {kLatin, kArabic, cjk};
  }
  order_.clear();
  for (int role : wanted) {
    if (faces_[role].ft != nullptr) {
      order_.push_back(role);
    }
  }
}

// May be asked about a role that is not loaded, which covers nothing. Glyph 0 is the font's
// "missing glyph" box, so it does not count as coverage.
bool FontChain::Covers(int face, std::uint32_t cp) const {
  hb_codepoint_t glyph = 0;
  return faces_[face].hb != nullptr && hb_font_get_nominal_glyph(faces_[face].hb, cp, &glyph) &&
         glyph != 0;
}

int FontChain::FirstCovering(std::uint32_t cp) const {
  for (int face : order_) {
    if (Covers(face, cp)) {
      return face;
    }
  }
  return -1;
}

void FontChain::SetSize(std::int32_t size26) {
  if (size26 == size26_) {
    return;
  }
  size26_ = size26;
  for (Face& f : faces_) {
    if (f.ft == nullptr) {
      continue;
    }
    // HarfBuzz gets the size in 26.6 units, so its advances come back in 26.6 px. At 72 dpi a
    // point equals a pixel, so FreeType reads the same number as px; the width of 0 means "same as
    // the height".
    hb_font_set_scale(f.hb, size26, size26);
    FT_Set_Char_Size(f.ft, 0, size26, 72, 72);
  }
}

std::int32_t FontChain::Ascender(int face) const {
  hb_font_extents_t e{};
  hb_font_get_h_extents(faces_[face].hb, &e);
  return e.ascender;
}

// HarfBuzz gives the descender as negative below the baseline, hence the sign change: -450 is
// returned as 450. The face must be loaded.
std::int32_t FontChain::Descender(int face) const {
  hb_font_extents_t e{};
  hb_font_get_h_extents(faces_[face].hb, &e);
  return -e.descender;
}

}  // namespace eng::text
