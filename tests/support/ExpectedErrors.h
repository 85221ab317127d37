// The errors that the game logs, as it should, when a test spoils what it stands on: any of them, or none. A test that
// spoils the line to the backend, or the files of the data folder, tolerates them until it names what it provokes.
#pragma once

#include "driver/Driver.h"

namespace dishwave::test::ExpectedErrors {

// A request that gets no answer, a busy backend, or an answer that cannot be read.
inline const std::vector<std::string>& badLine = driver::badLineErrors;

// A file that is damaged, lost or cannot be written, and what the game says of it.
inline const std::vector<std::string> damagedFiles = {
    "* is damaged and was set aside as ",
    "* is lost, and so is its spare copy.",
    "line * is not valid JSON",
    "Cannot write ",
    "#Inventory# sync put off: the ledger cannot be written.",
    "The preferences are not saved.",
    "The preferences start empty.",
    // The crash reports' file cannot be written.
    "Could not resolve all ",
    // Nor a picture of the store.
    "Error while loading url: ",
    "The saved game was restored from its spare copy",
    "The saved game belongs to a device id that is lost",
    "The device id is damaged",
    "The receipt of an unfinished purchase is damaged.",
};

} // namespace dishwave::test::ExpectedErrors
