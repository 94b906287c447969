/*
 * Writes one run of generated stages to a folder: it makes the folder, clears old stage and title
 * files, then writes each stage with its titles. The first failed write fills error and returns
 * false, leaving the files already written in place.
 */
#include "tools/stagetool/content_writer.h"

#include <cmath>

#include "tools/stagetool/stage_files.h"

namespace stagetool {

bool WriteContent(const board::GeneratedContent& content, const std::filesystem::path& out, std::ostream& log,
                  std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  // This test decides, not the error code above: what counts is that a folder is there, whether
  // new or old.
  if (!std::filesystem::is_directory(out)) {
    error = "cannot create " + out.string();
    return false;
  }
  // Stale stages and titles of an earlier run must not survive into this one.
  for (const auto& file : ListStageFiles(out)) std::filesystem::remove(file.path, ec);
  for (const auto& entry : std::filesystem::directory_iterator(out, ec)) {
    if (entry.path().filename().string().find("_title_") != std::string::npos) std::filesystem::remove(entry.path(), ec);
  }
  for (const board::GeneratedStage& g : content.stages) {
    const std::string name = StageName(g.level, g.number);
    if (!WriteBytes(out / name, board::EncodeStage(g.stage))) {
      error = "cannot write " + (out / name).string();
      return false;
    }
    for (const auto& [language, text] : {std::pair{"en", &g.title_en}, std::pair{"jp", &g.title_jp}}) {
      // An empty title gets no file at all.
      if (text->empty()) continue;
      const auto path = TitlePath(out, g.level, g.number, language);
      if (!WriteBytes(path, std::vector<std::uint8_t>(text->begin(), text->end()))) {
        error = "cannot write " + path.string();
        return false;
      }
    }
    // Reached only once the stage and its titles are written. Multiplying by 100 before rounding
    // keeps two decimals, so 3.14159 is logged as 3.14.
    log << name << "\t" << board::FormName(g.stage.form) << "\t" << g.stage.operation << "\t" << g.stage.ope_num
        << "\tsolutions " << g.solutions << "\tdifficulty " << std::round(g.difficulty * 100) / 100 << "\n";
  }
  return true;
}

}  // namespace stagetool
