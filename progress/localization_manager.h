#pragma once

#include <map>
#include <string>

#include "engine/singleton.h"
#include "progress/aes_cryptography.h"

namespace progress {

// The table of the game's texts in the device language (Japanese, or English
// for every other language), loaded from an encrypted resource when the
// singleton's object is created.
class LocalizationManager : public engine::Singleton<LocalizationManager> {
 public:
  // The AES key and vector of the text tables, from the build settings.
  static const char* const CryptKey;
  static const char* const CryptIV;

  // key -> text, replaced as a whole by each Setup.
  std::map<std::string, std::string> dic;

  // Load the table of the device language; throws when the resource is
  // missing, does not decrypt, or is not a JSON object of texts (dic stays empty).
  void Setup() override;

  // Return "localization_ja" when the device language is Japanese, else "localization_en".
  static std::string GetLocalizationFileName();

  // Return the text of key; throws std::out_of_range when the table lacks it.
  const std::string& GetText(const std::string& key) const;
  // Return the text of key in the running scene's table; the key itself when
  // the scene has no table or the table lacks it.
  static std::string TextOrKey(const std::string& key);

  // Return the JSON text of a table resource, the zero tail cut off.
  static std::string DecryptLocalizeFile(const Quorvel::Bytes& data);
  // Return the resource bytes of a table's JSON text (the packer's job, not the game's).
  static Quorvel::Bytes EncryptLocalizeFile(const std::string& json);
};

}  // namespace progress
