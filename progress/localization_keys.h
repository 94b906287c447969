#pragma once

#include <array>
#include <string_view>

namespace Quorvel {

// A key of the text tables and how many format arguments ({0}, {1}, ...) the
// game passes when it shows the key's text.
struct LocalizationKey {
  std::string_view name;
  int argumentCount;
};

// Every key the game looks up; both language tables hold exactly these.
inline constexpr auto kLocalizationKeys = std::to_array<LocalizationKey>({
    {"alert_delete", 0},
    {"alert_move", 0},
    {"clear_title1", 0},
    {"clear_title2", 0},
    {"clear_title3", 0},
    {"clear_title4", 0},
    {"clear_title5", 0},
    {"clear_title6", 0},
    {"clear_title7", 0},
    {"clear_title8", 0},
    {"form_digit", 0},
    {"form_equation", 0},
    {"form_square", 0},
    {"form_triangle", 0},
    {"game_alert", 2},        // count and refusal text, order per language
    {"game_hint", 0},
    {"game_hint2", 0},
    {"game_hint_cancel", 0},
    {"game_hint_movie", 0},
    {"game_progress", 0},
    {"game_title1", 4},       // count, operation, shapes wanted, form
    {"game_title2", 2},       // count and operation, order per language
    {"gamehint_btn", 0},
    {"gamepause_title", 0},
    {"gamerule_msg1", 1},     // form name
    {"gamerule_msg21", 2},    // shapes wanted, form name
    {"gamerule_msg22", 0},
    {"gamerule_msg3", 2},     // count and operation, order per language
    {"gamerule_note", 0},
    {"levellock_btn1", 0},
    {"load_file_error", 0},
    {"operation_add", 0},
    {"operation_delete", 0},
    {"operation_move", 0},
    {"review_commsg", 0},
    {"review_msg1", 1},       // number of the completed level
    {"review_msg3", 1},       // hint count
    {"review_msg5", 1},       // hint count
    {"review_msg6", 1},       // hint count
    {"review_title1", 0},
    {"review_title3", 0},
    {"review_title5", 0},
    {"review_title6", 0},
    {"save_file_error", 1},  // what went wrong
    {"stagelock_msg", 0},
    {"stagelock_title", 0},
    {"thanks_msg", 1},        // hints given
    {"thanks_title", 0},
    {"top_bonus", 0},
    // The desktop's own ad overlays.
    {"ad_banner", 0},
    {"ad_close", 0},
    {"ad_interstitial_message", 0},
    {"ad_interstitial_title", 0},
    {"ad_video_countdown", 1},  // seconds left
    {"ad_video_message", 0},
    {"ad_video_rewarded", 0},
    {"ad_video_title", 0},
    // The home screen, level list and stage grid.
    {"menu_title", 0},
    {"menu_start", 0},
    {"menu_hints", 1},  // hint count
    {"menu_present", 0},
    {"menu_movie", 0},
    {"menu_sound", 0},
    {"menu_ranking", 0},
    {"menu_achievements", 0},
    {"menu_store", 0},
    {"menu_level", 0},
    {"menu_complete", 0},
    {"menu_choose_level", 0},
    {"menu_hint_mark", 0},
    {"menu_ok", 0},
    {"movie_title", 0},
    {"movie_not_ready", 0},
    {"quit_title", 0},
    {"quit_msg", 0},
    {"quit_yes", 0},
    {"quit_no", 0},
    // The game screen's own texts.
    {"goal_banner", 0},
    {"stage_load_error", 0},
    {"tutor_lift", 0},
    {"tutor_place", 0},
    {"tutor_spare", 0},
    {"tutor_remove", 0},
    {"tutor_tray", 0},
    {"tutor_undo", 0},
    {"game_undo", 0},
    {"hintsupply_title", 0},
    {"hintsupply_msg", 0},
    {"hintsupply_count", 0},
    {"hintsupply_noad", 0},
    {"hintsupply_failed", 0},
    {"video_closed_early", 0},
    {"all_stages_cleared", 0},
    {"last_stage_next", 0},
    {"clear_solved_with_hint", 0},
    {"clear_solved_with_hints", 1},  // hints used
    {"share_text", 2},               // the stage ("1-10") or the puzzle of the day, the game's page
    {"share_copied", 0},
    {"solution_then_next", 1},  // "Solution 1 of 2"
    {"solution_then_back", 1},
    {"pause_resume", 0},
    {"pause_retry", 0},
    {"pause_stages", 0},
    {"pause_home", 0},
    {"clear_next", 0},
    {"clear_retry", 0},
    {"clear_home", 0},
    {"clear_share", 0},
    {"dialog_ok", 0},
    {"dialog_later", 0},
    {"dialog_close", 0},
    // Start-up and save-file trouble.
    {"backup_restored", 0},
    {"load_file_choice", 0},
    {"start_afresh_btn", 0},
    {"quit_btn", 0},
    {"game_file_error", 1},    // the file's name
    {"data_folder_error", 1},  // the folder and what is wrong with it
    {"already_running", 0},
    {"storage_refused", 0},  // a browser that keeps no files
    // What keeps a figure from its goal, said in the header.
    {"wrong_equation", 2},      // left side, right side
    {"wrong_no_operator", 0},
    {"wrong_not_digit", 0},
    {"wrong_number", 1},        // the number the figure reads
    {"wrong_square_one", 1},    // squares wanted (the figure has one)
    {"wrong_squares", 2},       // squares now, squares wanted
    {"wrong_stray_square", 0},
    {"wrong_stray_triangle", 0},
    {"wrong_triangle_one", 1},  // triangles wanted (the figure has one)
    {"wrong_triangles", 2},     // triangles now, triangles wanted
    // The solutions on the clear dialog and the puzzle of the day.
    {"clear_found_stored", 0},
    {"clear_found_other", 0},
    {"clear_solution_of", 2},
    {"clear_solutions_counting", 0},
    {"clear_solutions_button", 0},
    {"daily_title", 0},
    {"daily_preparing", 0},
    {"daily_unavailable", 0},
    {"daily_solved_today", 0},
    {"daily_record", 2},
    {"daily_clear_run", 2},
    {"daily_date", 2},    // the month's name, the day of the month
    {"month_names", 0},  // the twelve names, by spaces
    // The desktop's game-services screens: the leaderboard and the achievements.
    {"services_leaderboard_title", 0},
    {"services_your_best", 0},
    {"services_no_score", 0},
    {"services_no_leaderboards", 0},
    {"services_achievements_title", 0},
    {"services_unlocked_count", 2},  // achievements unlocked, achievements in all
    {"services_unlocked", 0},
    {"services_locked", 0},
    {"services_close", 0},
    // Why a share code pasted or typed cannot be played (board::ShareCodeProblemKey).
    {"code_not_a_code", 0},
    {"code_newer_version", 0},
    {"code_damaged", 0},
    {"code_over_limits", 0},
    {"code_not_solvable", 0},
    // The puzzles from share codes: the game screen's badge and banner, the home screen's dialog.
    {"puzzle_badge", 0},
    {"puzzle_banner", 0},
    {"play_code_button", 0},
    {"play_code_title", 0},
    {"play_code_prompt", 0},
    {"play_code_paste", 0},
    {"play_code_play", 0},
    {"play_code_cancel", 0},
    {"play_code_checking", 0},
    // "My puzzles": the player's shelf.
    {"shelf_button", 0},
    {"shelf_title", 0},
    {"shelf_empty", 0},
    {"shelf_detail", 4},  // form, operation, count, difficulty
    {"shelf_solved", 0},
    {"shelf_received", 0},
    {"shelf_made", 0},
    {"shelf_play", 0},
    {"shelf_share", 0},
    {"shelf_rename", 0},
    {"shelf_delete", 0},
    {"shelf_copied", 1},  // the code
    {"shelf_copy_failed", 0},
    {"shelf_delete_title", 0},
    {"shelf_delete_msg", 1},  // the puzzle's name
    {"shelf_delete_yes", 0},
    {"shelf_delete_no", 0},
    {"shelf_rename_title", 0},
    // The maker.
    {"maker_button", 0},
    {"maker_title", 0},
    {"maker_equation_note", 0},
    {"maker_prompt", 0},
    {"maker_checking", 0},
    {"maker_not_equation", 0},
    {"maker_already_solved", 0},
    {"maker_no_solution", 0},
    {"maker_over_limits", 0},
    {"maker_solutions", 2},  // solutions, difficulty
    {"maker_pick", 0},
    {"maker_picked", 0},
    {"maker_save", 0},
    {"maker_undo", 0},
    {"maker_saved", 1},  // the code
    {"maker_saved_not_copied", 1},  // the code
    {"maker_full", 0},
    {"maker_move", 0},
    {"maker_add", 0},
    {"maker_remove", 0},
    {"maker_answer_hint", 0},
    {"maker_answer_unreachable", 1},  // the count
    {"maker_answer_not_solved", 0},
    {"maker_form_equation", 0},
    {"maker_form_square", 0},
    {"maker_form_triangle", 0},
    {"maker_form_number", 0},
    {"maker_width", 1},
    {"maker_height", 1},
    {"maker_shapes", 1},
    {"maker_digits", 1},
    {"maker_prompt_board", 0},
    {"maker_edit_start", 0},
    {"maker_edit_answer", 0},
    {"maker_answer_not_goal", 0},
    {"maker_answer_not_number", 0},
    {"maker_solutions_one", 1},
    {"maker_answer_unreachable_one", 0},
    {"shelf_full_clear", 0},
    // The rule dialog of squares and triangles: the header's marks and the stray match.
    {"rule_marks_intro", 0},
    {"rule_mark_figure", 1},  // the shapes, as in form_square
    {"rule_mark_count", 1},   // the shapes
    {"rule_mark_add", 0},
    {"rule_mark_delete", 0},
    {"rule_mark_move", 0},
    {"rule_stray", 1},  // the shapes
    // The rule dialog of digits: the marks, in short lines.
    {"rule_mark_digits", 0},
    {"rule_mark_equation", 0},
    {"rule_mark_number", 0},
    {"rule_mark_done", 0},
});

}  // namespace Quorvel
