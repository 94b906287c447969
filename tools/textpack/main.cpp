// Packs the plain JSON text tables into the encrypted resources the game loads.
//
//   textpack --key KEY --iv IV --output-dir DIR SOURCE.json...
//
// Each SOURCE "name.json" becomes DIR/name. Every source is checked first (a
// JSON object of texts, exactly the game's keys, the placeholders the game
// passes, the same placeholders in every language); any problem stops the
// build with a message and writes nothing.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "progress/localization_file.h"
#include "tools/textpack/text_source.h"

namespace {

struct Options {
  std::string key;
  std::string iv;
  std::filesystem::path outputDir;
  std::vector<std::filesystem::path> sources;
};

int Usage(const std::string& problem) {
  std::cerr << "textpack: " << problem << "\n"
            << "usage: textpack --key KEY --iv IV --output-dir DIR SOURCE.json...\n";
  return 2;
}

// The game cuts or zero-pads the key and vector to size, so an odd length
// still works, but it means the settings are not what was meant.
void WarnIfNotToken(const std::string& what, const std::string& token, std::size_t length) {
  const bool lettersAndDigits = std::all_of(token.begin(), token.end(), [](unsigned char c) {
    return std::isalnum(c) != 0;
  });
  if (token.size() != length || !lettersAndDigits) {
    std::cerr << "textpack: warning: the " << what << " should be " << length
              << " ASCII letters and digits; it has " << token.size()
              << " characters and is cut or zero-padded to " << length << " bytes\n";
  }
}

bool ReadFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFile(const std::filesystem::path& path, const Quorvel::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

std::string CompactJson(const textpack::TextSource& source) {
  nlohmann::ordered_json table = nlohmann::ordered_json::object();
  for (const auto& [key, text] : source.entries) table[key] = text;
  return table.dump();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--key" && hasValue) {
      options.key = argv[++i];
    } else if (arg == "--iv" && hasValue) {
      options.iv = argv[++i];
    } else if (arg == "--output-dir" && hasValue) {
      options.outputDir = argv[++i];
    } else if (arg.starts_with("--")) {
      return Usage("unknown or incomplete option " + arg);
    } else {
      options.sources.emplace_back(arg);
    }
  }
  if (options.key.empty()) return Usage("no key");
  if (options.iv.empty()) return Usage("no vector");
  WarnIfNotToken("key", options.key, 32);
  WarnIfNotToken("vector", options.iv, 16);
  if (options.outputDir.empty()) return Usage("no output directory");
  if (options.sources.empty()) return Usage("no source files");

  std::vector<std::string> problems;
  std::vector<textpack::TextSource> tables;
  for (const std::filesystem::path& path : options.sources) {
    std::string json;
    if (!ReadFile(path, json)) {
      problems.push_back(path.string() + ": cannot read the file");
      continue;
    }
    textpack::TextSource table = textpack::ParseTextSource(json, path.filename().string(), problems);
    textpack::CheckAgainstKeyList(table, problems);
    tables.push_back(std::move(table));
  }
  textpack::CheckLanguagesAgree(tables, problems);
  if (!problems.empty()) {
    for (const std::string& problem : problems) std::cerr << "textpack: " << problem << "\n";
    std::cerr << "textpack: " << problems.size() << " problem(s); no text table written\n";
    return 1;
  }

  std::error_code error;
  std::filesystem::create_directories(options.outputDir, error);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const std::string json = CompactJson(tables[i]);
    const Quorvel::Bytes packed = Quorvel::EncryptTextTable(json, options.key, options.iv);
    // Read the packed table back the way the game does before trusting it.
    if (Quorvel::DecryptTextTable(packed, options.key, options.iv) != json) {
      std::cerr << "textpack: " << tables[i].origin << ": packed table does not read back\n";
      return 1;
    }
    const std::filesystem::path output = options.outputDir / options.sources[i].stem();
    if (!WriteFile(output, packed)) {
      std::cerr << "textpack: cannot write " << output.string() << "\n";
      return 1;
    }
  }
  return 0;
}
