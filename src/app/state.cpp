// ResetAllState calls the reset of every layer's shared state, in one list.
#include "app/state.h"

#include "app/hook_wiring.h"
#include "app/main_window_state.h"
#include "app/player_input_state.h"
#include "app/startup_sequence.h"
#include "assistant/assistant_help.h"
#include "assistant/assistant_window.h"
#include "core/data_files_state.h"
#include "core/hooks.h"
#include "core/record_files_state.h"
#include "core/registers.h"
#include "core/talent_tables.h"
#include "credits/end_credits_designer.h"
#include "credits/opening_credits.h"
#include "editors/list_code.h"
#include "editors/source_db_screen.h"
#include "editors/source_db_state.h"
#include "editors/talent_db_commands.h"
#include "events/award_ceremony.h"
#include "events/award_screens.h"
#include "events/news_file.h"
#include "finance/art_gallery.h"
#include "finance/finance_hooks.h"
#include "gfx/graphics_host.h"
#include "gfx/music_chooser_opener.h"
#include "gfx/sound.h"
#include "platform/busy_input.h"
#include "platform/files.h"
#include "platform/held_close.h"
#include "platform/key_gate.h"
#include "platform/paths.h"
#include "editors/companion_lines.h"
#include "editors/customise_screen.h"
#include "images/image_manager.h"
#include "release/box_office.h"
#include "release/marketing_hooks.h"
#include "release/minimum_bid.h"
#include "release/project_bids.h"
#include "release/premiere.h"
#include "projects/production_sheet.h"
#include "projects/project_page_hooks.h"
#include "projects/project_rule_hooks.h"
#include "release/release_calendar.h"
#include "release/release_display.h"
#include "release/release_summary.h"
#include "projects/sequel_creation.h"
#include "projects/setting_picker.h"
#include "sources/source_bg_editor.h"
#include "sources/source_list.h"
#include "sources/source_pool.h"
#include "projects/test_screen_page.h"
#include "records/film_vault_file.h"
#include "records/filmography.h"
#include "records/hall_of_fame.h"
#include "records/reports_screen.h"
#include "setup/calendar_tables.h"
#include "setup/game_start.h"
#include "setup/main_menu.h"
#include "setup/save_form.h"
#include "setup/saved_games.h"
#include "setup/welcome_screen.h"
#include "setup/working_folder.h"
#include "casting/candidate_list.h"
#include "casting/casting_hooks.h"
#include "casting/casting_screen.h"
#include "deals/deal_offer.h"
#include "deals/pool_list.h"
#include "casting/dept_head_sheet.h"
#include "negotiation/contract_record.h"
#include "deals/deal_source_buy.h"
#include "casting/discover.h"
#include "negotiation/negotiation_round.h"
#include "schedules/schedule_window.h"
#include "schedules/talent_hire.h"
#include "casting/talent_picture.h"
#include "schedules/work_schedule.h"
#include "agenda/agenda.h"
#include "agenda/agenda_screen.h"
#include "turn/award_considerations.h"
#include "turn/game_over.h"
#include "sources/genre_rules.h"
#include "rivals/rival_deals.h"
#include "rivals/rival_turn.h"
#include "turn/turn_phases.h"
#include "ui/player_wait.h"
#include "ui/popup_kinds.h"
#include "ui/popup_panel.h"
#include "ui/progress_form.h"
#include "ui/router_state.h"
#include "ui/screen_items.h"

namespace velmora {

// Brings the program's shared state back to its start values and puts the hooks between its layers
// in place again, as one flat list of calls without arguments, results or branches. The entries
// work together only through the state they share, so their order is the only thing that
// coordinates them: resets that clear come before installs that fill. Nothing is caught here, so
// an exception from one entry leaves the later ones undone. It has to run before Form1Load,
// because it clears the version text and gives up the single-instance lock that the load sets up.
void ResetAllState() {
    // Files are closed first, while the paths and record-file state further down the list have not
    // yet been reset.
    CloseAllFiles();
    // Stands ahead of every install call below; run after one of them, it could wipe out hooks
    // just put in.
    ResetHooks();
    ResetPathsState();
    ResetBusyInputQueue();
    ResetKeyGate();
    ResetHeldCloseGate();
    ResetRegisters();
    ResetDataFilesState();
    ResetRecordFilesState();
    ResetOpeningCreditsState();
    ResetEndCreditsState();
    ResetProgressFormState();
    ResetGraphicsState();
    ResetSoundState();
    ResetScreenEngineState();
    ResetArtGalleryState();
    ResetNewsState();
    ResetTalentTables();
    ResetAwardConState();
    ResetAwardScreensState();
    ResetAwardCeremonyState();
    ResetDealSourceBuyState();
    ResetRivalDealsState();
    ResetRivalTurnState();
    ResetCalendarTables();
    ResetContractRec();
    ResetNegotiationState();
    ResetWorkScheduleState();
    ResetScheduleWindowState();
    ResetTalentHireState();
    ResetAgendaState();
    ResetAgendaScreenState();
    ResetGameOverState();
    ResetHallOfFameState();
    ResetAssistantWindow();
    ResetTurnPhases();
    ResetPlayerWaits();
    ResetMainWindowState();
    ResetPopUpState();
    // Follows the pop-up reset directly, so the kinds are registered on a fresh state and are not
    // cleared again.
    InstallPopUpKinds();
    // Empties the StartUp() hooks too, and RunHook skips an empty hook without a word. A main-menu
    // or main-window hook installed before this point would be lost, and the start-up would run
    // through with nothing shown and no error. The record lengths go back to 1000 and 1471, the
    // same values SizeRecordBuffers sets, while WealthScreenPicture stays empty until the data
    // folder is prepared.
    ResetStartUpState();
    ResetWorkingFolderState();
    ResetSavedGamesState();
    ResetSaveFormState();
    ResetGameStartState();
    ResetRouterState();
    // The defaults come before the installs of the individual screens, so where both fill the same
    // hook the later, more specific one stays.
    InstallDefaultHooks();
    ResetFilmVaultFileState();
    ResetReportsScreenState();
    ResetAssistantHelp();
    ResetPlayerInputState();
    ResetMainMenuState();
    ResetWelcomeScreenState();
    InstallWelcomeScreenHooks();
    ResetFinanceState();
    // Kept after the finance reset, as with the welcome screen above: reset the module, then
    // install its hooks.
    InstallFinanceHooks();
    ResetBoxOfficeState();
    ResetSourcePoolState();
    ResetPremiereState();
    ResetSourceBGEditor();
    ResetReleaseCalendarState();
    InstallReleaseCalendarHooks();
    ResetFilmographyState();
    ResetTalentPictureState();
    // Has no reset of its own beside it, so it relies on the clearing done earlier in the list.
    InstallProjectRuleHooks();
    ResetMinimumBidWindow();
    ResetProjectBidState();
    ResetSettingPicker();
    InstallMarketingHooks();
    InstallReleaseDisplayHooks();
    ResetTestScreenPageState();
    ResetReleaseSummaryState();
    ResetMusicChooserOpener();
    ResetImageManagerState();
    ResetCustomiseState();
    ResetCompanionLines();
    InstallProjectPageHooks();
    ResetSequelState();
    InstallSourceScreenHooks();
    InstallGenreRuleHooks();
    InstallCastingHooks();
    ResetCastingScreenState();
    ResetDiscoverState();
    ResetCandidateListState();
    ResetPoolListState();
    ResetDealOfferState();
    ResetDeptHeadState();
    InstallProductionSheetHooks();
    InstallEndCreditsHooks();
    ResetListCode();
    ResetSourceDBEditorState();
    // Must stay below the reset of the same editor, for the same reason as the other reset and
    // install pairs.
    InstallSourceDBEditorHooks();
    // The last plain reset. A new module's entries belong above the main menu's install, which has
    // to remain the final call.
    ResetTalentDBEditor();
    // The main menu's steps go last, on top of the owner steps installed above.
    InstallMainMenuHandlers();
}

}  // namespace velmora
