// The player's texts for messages that can come before any scene has made
// the text table: at start-up and when something on disk is wrong.
#pragma once

#include <string>
#include <vector>

namespace progress {

// Return the text of key in the player's language: from the loaded table,
// else read from the table resource, else the game's built-in copy of the
// few texts that must reach the player even with no readable table; the key
// itself as a last resort. Each "{0}", "{1}"... is replaced by args.
std::string PlayerText(const std::string& key, const std::vector<std::string>& args = {});

// Return pattern with each "{0}", "{1}"... replaced by args[0], args[1]...; a placeholder
// without an argument stays as written, and an argument's own braces are left alone.
std::string FillPlaceholders(const std::string& pattern, const std::vector<std::string>& args);

// Return the built-in text of key in the player's language (empty when the
// key has none): what the player reads when the text table itself is broken.
std::string BuiltInText(const std::string& key);

}  // namespace progress
