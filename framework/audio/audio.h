#pragma once

namespace Quorvel {

// The names of the configured clips; each value indexes its list in AudioConfig.
class Audio {
 public:
  enum class BGM { bgm_game_1 = 0, bgm_game_2 = 1, bgm_game_3 = 2, bgm_game_4 = 3, bgm_game_5 = 4, bgm_top = 5 };
  enum class SE { se_clear = 0, se_hint = 1, se_move = 2, se_move_over = 3, se_select = 4 };
};

}  // namespace Quorvel
