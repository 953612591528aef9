/*
 * Damages the save's database or the files beside it, then starts the game and reads the notice
 * that it gives. Most tests open zones to a known level and quit before they touch the file; a few
 * change it under a running game. They then check that the level is what the notice promises and,
 * in most cases, that a restart after the notice is closed shows none. The damage is logged as
 * errors, which each test clears as expected.
 */
#include <sqlite3.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "framework/KEP.h"
#include "framework/consent/GDPRManager.h"
#include "framework/media/AudioManager.h"
#include "framework/save/SaveDataManager.h"
#include "presentation/support/PlayTest.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

using DamagedSaveTest = PlayTest;

// Runs SQL on a save that no game has open.
bool Execute(const std::string& file, const char* sql) {
  sqlite3* database = nullptr;
  const bool done = sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
                    sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  // SQLite may hand out a connection even when opening fails, so it is closed on both paths;
  // closing a null one does nothing.
  sqlite3_close(database);
  return done;
}

TEST_F(DamagedSaveTest, ThePlayerIsToldWhereTheDamagedFileIsKept) {
  // The first is no database at all. The second is empty, which SQLite itself would accept as a
  // new database, so the game has to notice the loss on its own.
  for (const std::string& damaged : {std::string(8192, 'x'), std::string()}) {
    Files::Write(dataFolder.Path() + "/prefs.db", damaged);
    Start();
    errors.clear();
    EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").starts_with("Your saved park could not be read"));
    EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").ends_with(".damaged-1")) << damaged.size();
    Shot("damaged_save");
    game->Tap("Sandbox Dialog/confirmButton");
    Restart();
    EXPECT_FALSE(game->Shown("Sandbox Dialog"));
    game->Quit();
    // This frees the number 1, so that the second round can expect ".damaged-1" as well.
    std::filesystem::remove(dataFolder.Path() + "/prefs.db.damaged-1");
  }
}

TEST_F(DamagedSaveTest, AParkInAFileThatCannotBeWrittenGoesOnInANewOne) {
  Start();
  OpenZones(3, 7);
  game->Quit();
  // The file's header now allows reading only.
  const std::string file = dataFolder.Path() + "/prefs.db";
  // Byte 18 of an SQLite header is the format version for writing. A 3 is above the known 1 and 2,
  // so writes are refused, while byte 19, the version for reading, is left alone and the rows can
  // still be read.
  Files::Write(file, Files::Read(file, kReadBackBytes)->replace(18, 1, 1, '\3'));

  // A game ended before the player closed the notice gives it again.
  for (int start = 0; start < 2; ++start) {
    Start();
    errors.clear();
    EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").starts_with("Your saved park could not be written to"));
    // The first round quits with the notice still open; the second leaves the game running for the
    // tap below.
    if (start == 0) game->Quit();
  }
  game->Tap("Sandbox Dialog/confirmButton");
  EXPECT_EQ(World().BusinessDataById(3)->levelNumber, 7);
  // A new level after the rebuild shows that the new file takes writes and does not merely hold
  // the old park.
  OpenZones(3, 9);
  Restart();
  EXPECT_FALSE(game->Shown("Sandbox Dialog"));
  EXPECT_EQ(World().BusinessDataById(3)->levelNumber, 9);
}

// A journal that someone moved in beside the save: its copy of the first page bears another file's number.
TEST_F(DamagedSaveTest, AJournalOfAnotherSaveIsSetAsideAndTheParkGoesOn) {
  Start();
  OpenZones(3, 7);
  game->Quit();
  // One sector for the header, then one record: a page number of 4 bytes, the page of 4096 and a
  // checksum of 4, which makes 4616 bytes.
  std::string journal(512 + 4 + 4096 + 4, '\0');
  journal.replace(0, 8, "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7");
  // The numbers are big-endian and four bytes long, so a 2 in the third byte of the field at 20 is
  // 2 * 256 = 512, and 0x10 in that of the field at 24 is 16 * 256 = 4096.
  journal[22] = 2;       // a sector of 512 bytes
  journal[26] = 0x10;    // a page of 4096
  journal[512 + 3] = 1;  // the first page, whose header holds the number at byte 60
  // 512 + 4 skips the header and the page number; byte 63 of the page is the lowest of the field
  // at 60, so the number reads 7.
  journal[512 + 4 + 63] = 7;
  Files::Write(dataFolder.Path() + "/prefs.db-journal", journal);

  Start();
  errors.clear();
  EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").starts_with("A file beside your saved park belonged to no save"));
  EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").ends_with(".damaged-1-journal"));
  Shot("foreign_journal");
  game->Tap("Sandbox Dialog/confirmButton");
  EXPECT_EQ(World().BusinessDataById(3)->levelNumber, 7);
  // The journal must have been moved aside untouched, neither played back into the park nor cut
  // short.
  EXPECT_TRUE(Files::Read(dataFolder.Path() + "/prefs.db.damaged-1-journal", kReadBackBytes) == journal);
}

// Each leaves the park as it was, and the notice says so, of as many files as there are.
TEST_F(DamagedSaveTest, TheNoticeSaysWhatBecameOfTheParkAndTheFilesBesideIt) {
  namespace fs = std::filesystem;
  const std::string file = dataFolder.Path() + "/prefs.db";
  // Each case changes the folder while no game runs, then gives the notice's title and how its
  // text starts and ends. The end is a std::string because one case builds it from the folder's
  // path.
  const struct {
    const char* what;
    std::function<void()> make;
    const char *title, *starts;
    std::string ends;
  } cases[] = {
      {"two stray journals",
       [&] {
         // Both files share one count, so the journal becomes damaged-1 and the other damaged-2.
         fs::create_symlink("/dev/zero", file + "-journal");
         fs::create_symlink("/dev/zero", file + "-wal");
       },
       "File Set Aside", "Files beside your saved park belonged to no save here, so they were not used.",
       "prefs.db.damaged-1-journal and " + file + ".damaged-2-wal"},
      {"a journal that is a link to the park's own copy",
       [&] {
         // This link leads to an ordinary file that is a whole database, so looking out for
         // devices alone would not catch it.
         fs::copy_file(file, dataFolder.Path() + "/copy");
         fs::create_symlink(dataFolder.Path() + "/copy", file + "-journal");
       },
       "File Set Aside", "A file beside your saved park belonged to no save here", "prefs.db.damaged-1-journal"},
      {"a rebuilt file that a start ended before it took the old one's place",
       [&] { fs::rename(file, file + ".rebuilt"); }, "Saved Game Damaged",
       "Your saved park could not be written to, so it was copied into a new file.", "copied into a new file."},
  };
  for (const auto& [what, make, title, starts, ends] : cases) {
    SCOPED_TRACE(what);
    Start();
    OpenZones(3, 7);
    game->Quit();
    make();
    Start();
    errors.clear();
    EXPECT_EQ(game->Text("Sandbox Dialog/titleText"), title);
    EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").starts_with(starts)) << game->Text("Sandbox Dialog/bodyText");
    EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").ends_with(ends)) << game->Text("Sandbox Dialog/bodyText");
    game->Tap("Sandbox Dialog/confirmButton");
    EXPECT_EQ(World().BusinessDataById(3)->levelNumber, 7);
    Restart();
    EXPECT_FALSE(game->Shown("Sandbox Dialog"));
    game->Quit();
    // Everything but the save and the sandbox's folder goes, so that the next case counts from
    // damaged-1 again. For a link, remove_all takes away the link and not what it leads to.
    for (const auto& entry : fs::directory_iterator(dataFolder.Path())) {
      if (entry.path().filename() != "prefs.db" && entry.path().filename() != "sandbox") fs::remove_all(entry);
    }
  }
}

// Another program changed the file while the game ran: the sound switches, which the start's check did not try, are
// the first record that it refuses.
TEST_F(DamagedSaveTest, AFileThatRefusesTheSoundSwitchesIsRebuiltWhenThePlayerUsesOne) {
  Start();
  OpenZones(3, 7);
  game->Quit();
  // With the record gone, the start below finds no sound switches in the file.
  ASSERT_TRUE(Execute(dataFolder.Path() + "/prefs.db", "DELETE FROM prefs WHERE key = 'audioSettingKey'"));

  Start();
  EXPECT_FALSE(game->Shown("Sandbox Dialog"));
  // The trigger fails the insert of this one key; other records still go through.
  ASSERT_TRUE(Execute(dataFolder.Path() + "/prefs.db",
                      "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'audioSettingKey' "
                      "BEGIN SELECT RAISE(ABORT, 'no'); END"));
  KEP::Audio()->SetAudio(false, AudioType::BGM);
  game->Wait(1);
  errors.clear();
  EXPECT_EQ(game->Text("Sandbox Dialog/titleText"), "Saved Game Damaged");
  EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").starts_with("Your saved park could not be written to"));
  EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").ends_with(".damaged-1"));
  game->Tap("Sandbox Dialog/confirmButton");
  OpenZones(3, 9);
  Restart();
  EXPECT_FALSE(game->Shown("Sandbox Dialog"));
  EXPECT_EQ(World().BusinessDataById(3)->levelNumber, 9);
  // The change that was refused must itself have reached the rebuilt file.
  EXPECT_FALSE(KEP::Audio()->IsAudioEnabled(AudioType::BGM));
}

// A rebuild in the quitting save shows its notice as the game ends, so the next start gives it again.
TEST_F(DamagedSaveTest, ARebuildAsTheGameQuitsIsToldAtTheNextStart) {
  Start();
  OpenZones(3, 7);
  game->Quit();
  Start();
  // Nothing is wrong with the file yet, so a later notice can only come from the trigger.
  EXPECT_FALSE(game->Shown("Sandbox Dialog"));
  // The saves go through until a zone reaches level 9.
  ASSERT_TRUE(Execute(dataFolder.Path() + "/prefs.db",
                      "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'playerData' AND "
                      "NEW.value LIKE '%\"levelNumber\":9.0,%' BEGIN SELECT RAISE(ABORT, 'no'); END"));
  // From here the park's text holds "levelNumber":9.0, which the trigger's pattern matches; at
  // level 7 it did not.
  OpenZones(3, 9);
  game->Quit();
  errors.clear();
  Start();
  errors.clear();
  EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").starts_with("Your saved park could not be written to"));
  EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").ends_with(".damaged-1"));
  // The level is the refused 9 and not the 7 that was last accepted, so the rebuild wrote the
  // game's current park.
  EXPECT_EQ(World().BusinessDataById(3)->levelNumber, 9);
  game->Tap("Sandbox Dialog/confirmButton");
  Restart();
  EXPECT_FALSE(game->Shown("Sandbox Dialog"));
}

TEST_F(DamagedSaveTest, ASaveRemovedWhileTheGameRunsIsWrittenAgainWhole) {
  Start();
  OpenZones(3, 7);
  errors.clear();
  std::filesystem::remove(dataFolder.Path() + "/prefs.db");
  // Nothing is tapped meanwhile, so the game must find the file missing by itself.
  game->Wait(31);
  errors.clear();
  EXPECT_EQ(game->Text("Sandbox Dialog/titleText"), "Save Written Again");
  Shot("save_written_again");
  game->Tap("Sandbox Dialog/confirmButton");
  Restart();
  EXPECT_FALSE(game->Shown("Sandbox Dialog"));
  EXPECT_EQ(World().BusinessDataById(3)->levelNumber, 7);
  // The park alone is not enough: the consent and the user's record must be in the new file too.
  EXPECT_TRUE(KEP::Save()->HasKey("GDPRKey"));
  EXPECT_TRUE(KEP::Save()->HasKey("userData"));
}

// A park larger than any can be is told of as unreadable, with whatever else the start set aside.
TEST_F(DamagedSaveTest, AParkTooLargeToBeOneIsToldWithTheFilesBesideIt) {
  Start();
  OpenZones(3, 7);
  game->Quit();
  // hex() gives two characters for each byte, so 8388609 bytes become 16777218 characters, two
  // more than 16 * 1024 * 1024. The last check expects the same size of the copy.
  ASSERT_TRUE(Execute(dataFolder.Path() + "/prefs.db",
                      "UPDATE prefs SET value = hex(zeroblob(8388609)) WHERE key = 'playerData'"));
  std::filesystem::create_symlink("/dev/zero", dataFolder.Path() + "/prefs.db-journal");
  Start();
  errors.clear();
  EXPECT_EQ(game->Text("Sandbox Dialog/titleText"), "Saved Game Damaged");
  // The whole text is compared, which fixes the order: first the file set aside, then the park,
  // although the title is that of the damaged park.
  EXPECT_EQ(game->Text("Sandbox Dialog/bodyText"),
            "A file beside your saved park belonged to no save here, so it was not used. It is kept as " +
                dataFolder.Path() +
                "/prefs.db.damaged-1-journal. Your saved park could not be read, so the game goes on without it. A "
                "copy has been kept.");
  game->Tap("Sandbox Dialog/confirmButton");
  EXPECT_EQ(World().BusinessDataById(3)->levelNumber, 0);
  // The unreadable text is kept in full under a key of its own, while the park starts again from
  // level 0.
  EXPECT_EQ(KEP::Save()->GetString("playerData.unreadable").size(), 16777218u);
}

// Without a save beside it, nothing speaks of one, and the notice says that a new park begins.
TEST_F(DamagedSaveTest, AFileSetAsideWithNoParkBesideItSaysThatANewOneBegins) {
  std::filesystem::create_symlink("/dev/zero", dataFolder.Path() + "/prefs.db-journal");
  Start();
  errors.clear();
  EXPECT_EQ(game->Text("Sandbox Dialog/titleText"), "File Set Aside");
  EXPECT_EQ(game->Text("Sandbox Dialog/bodyText"),
            "A file in the save's folder belonged to no save here, so it was not used, and a new park begins. It is "
            "kept as " +
                dataFolder.Path() + "/prefs.db.damaged-1-journal");
  Shot("file_set_aside_no_park");
}

TEST_F(DamagedSaveTest, ADamagedConsentIsAskedForAgainBeforeAnyServiceStarts) {
  Start();
  // The text breaks off inside the word false, so it is not valid JSON. It is stored through the
  // running game, and the next start meets it.
  KEP::Save()->SetString("GDPRKey", R"({"firstTimePlaying":false,"analyticsEnabled":fal)");
  game->Quit();
  // How often the outside services were started.
  const auto starts = [this] {
    // A log that is not there counts as no starts.
    const std::string log = Files::Read(dataFolder.Path() + "/sandbox/events.log", kReadBackBytes).value_or("");
    int count = 0;
    for (const char* start : {"engagement start", "attribution start"}) {
      for (std::size_t at = log.find(start); at != log.npos; at = log.find(start, at + 1)) ++count;
    }
    return count;
  };
  // One start of each of the two services, from the first game.
  ASSERT_EQ(starts(), 2);

  // The driver is made directly and Ready is called only after the tap, because the consent panel
  // now stands before the game. It takes over the clock of the game that quit.
  game = std::make_unique<Driver>(options, game->GetClock().now);
  game->Wait(5);
  errors.clear();
  // The log carries on from the first game, so a count still at 2 means that neither service
  // started while the panel was waiting. After the consent each starts once more, which makes 4.
  EXPECT_EQ(starts(), 2);
  Shot("damaged_consent");
  game->Tap("PanelIntroduction/acceptButtons");
  game->Ready();
  EXPECT_EQ(starts(), 4);
  EXPECT_TRUE(KEP::GDPR()->data.analyticsEnabled);
}

}  // namespace
}  // namespace fm
