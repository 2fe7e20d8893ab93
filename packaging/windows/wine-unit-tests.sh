#!/bin/bash
# The unit tests of the Windows build (VuskoTests.exe) under wine on a virtual X server, in a
# wine folder of their own that is made fresh and removed after them: the tests empty the game's
# user folder (%APPDATA%\.Vusko) before each test, which only such a folder may have done to it.
#
#   wine-unit-tests.sh VUSKOTESTS.EXE ARTEFACTS
#
# Every test runs but those below, which cannot run under wine, each for the reason given.
set -u
exe=${1:?usage: wine-unit-tests.sh VUSKOTESTS.EXE ARTEFACTS}
source "$(dirname "$0")/../../tools/e2e/lib.sh"

# Each test that cannot run under wine, and why. A Windows disk holds no named pipes, nor links
# that wine lets a program make; a folder's read-only mark and a file's missing permissions stop
# no one there; Windows has no limit of a process's file sizes, by which the tests fill the disk
# on Linux; and the user folder is the system's application-data folder, which no variable moves,
# where the tests give a game a home of its own on Linux.
cannotRun="
FileSurroundings.ReadingNeverWaitsNorReadsWithoutEnd             a pipe and links to devices
FileSurroundings.ASaveWritesThroughALinkAndKeepsIt               links
FileSurroundings.ALinkIntoAMissingFolderIsKeptAndSaidSo          links
FileSurroundings.AFileThatCannotBeReadIsUnreadable               a file without read permission
FileSurroundings.AHomeWhoseNameIsNotUtf8KeepsTheGamesFolder      a home named in bytes that are not UTF-8
PortableFiles.OnlyARegularFileIsOne                              a pipe
RecorderSurroundingsTest.PipesAndEndlessDevicesAreNotReadIntoTheRecording   pipes and a link to a device
WaitingGameTest.AGameThatCannotBeContinuedIsKeptAsideAndTheTitleShows       one of its recordings is a pipe
UserFolder.AWriteCutShortLeavesTheOldFileWhole                   a full disk (a file size limit)
HighScoreTest.AFailedWriteKeepsTheOldRecordWhole                 a full disk (a file size limit)
LevelStoreTest.AFailedSaveKeepsTheOldFileWhole                   a full disk (a file size limit)
RecorderSurroundingsTest.ADiskFullDuringPlayAndAtTheEndLosesNothingOnceItHasRoom   a full disk (a file size limit)
RecorderSurroundingsTest.ARecordThatCannotBeSavedAtTheCloseIsShown                 a full disk (a file size limit)
HostileFiles.NothingStoredIsEverLostAndTheGameGoesOn             unreadable files and read-only folders
UserFolder.AnUnwritableFolderLeavesTheOldFileWhole               a read-only folder
StoredFilesMends.ALevelFileOfAnEarlierGameThatWillNotGoIsNeverLoaded   a read-only folder
StoredFilesMends.ADamagedFileThatCannotBeMovedIsNeverReplaced    a read-only folder
UserFolder.LivesInTheTestsOwnHomeAndIsMadeWhenMissing            the user folder below HOME
RecordedGameTest.ADeathIsRecordedAndReplaysToTheSameEnd          a replay in a home of its own
RecordedGameTest.TheGamesOwnFilesAreByteForByteAsWithoutRecording   games in homes of their own
PanelLeavesTheGameAloneTest.BesideTheGameEveryFrameMessageFileAndRecordingIsAsWithoutIt   games in homes of their own
PanelLeavesTheGameAloneTest.OverTheMapEveryFrameMessageFileAndRecordingIsAsWithoutIt      games in homes of their own
ContinueGameTest.ClosingAndContinuingPlaysAsOneRun               games in homes of their own
NewGameTest.ANewGameInTheWindowIsTheGameOfAFreshlyStartedWindow  games in homes of their own
NewGameTest.LookingAtTheHallInTheMiddleOfAGameChangesNothingInIt games in homes of their own
NewGameTest.ThreeGamesInOneWindowLeaveThreeRecordsAndRecordingsThatReplayToTheirEnds   replays in homes of their own
RecordedGameTest.TheLastPictureOfAGameThatEndedIsKeptBesideItsRecord   a replay in a home of its own
PastGameWatchTest.WatchingKeptGamesInTheMiddleOfAGameChangesNothingInIt   games in homes of their own
PastGameWatchTest.AGameWithoutARecordingOrWithADamagedOneIsNotWatchedAndTheHallSaysWhy   a game in a home of its own
"

command -v wine > /dev/null || { echo "FAIL: wine is not installed (tools/install-deps.sh --windows)" >&2; exit 1; }
e2eBegin wine-unit-tests "$exe" "${2:?usage: wine-unit-tests.sh VUSKOTESTS.EXE ARTEFACTS}"

export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
export VUSKO_TESTS_OWN_WINE_FOLDER=1
note "making a fresh wine folder in $WINEPREFIX"
timeout 300 wineboot --init > "$work/wineboot.log" 2>&1 || fail "wineboot did not make the wine folder: $(tail -n 5 "$work/wineboot.log")"
timeout 60 wineserver --wait

skipped=$(echo "$cannotRun" | awk 'NF { print $1 }' | paste -sd: -)
note "skipped under wine: $(echo "$cannotRun" | awk 'NF' | wc -l) tests"
(cd "$work" && timeout 1800 wine "$game" ${skipped:+--gtest_filter=-$skipped} --gtest_brief=1) > "$work/tests.log" 2>&1
result=$?
timeout 60 wineserver --wait
cp "$work/tests.log" "$artefacts/wine-unit-tests.log"
grep -E '^\[  (PASSED|FAILED|SKIPPED) |^\[==========\]|^\[  FAILED  \]' "$work/tests.log" | tail -n 60
[ "$result" -eq 0 ] || fail "the unit tests failed under wine (exit $result; wine-unit-tests.log)"
echo "PASS: the unit tests under wine, all but the $(echo "$cannotRun" | awk 'NF' | wc -l) that cannot run there"
