#pragma once
// The outcome of loading the save files, and one candidate file.
#include <string>

struct SaveFileInfo {
    bool isError = false;       // the last file tried failed
    std::string errorText;      // why it failed
    std::string errorFilePath;  // the file that failed
    std::string filePath;       // the file tried last (the accepted one on success); empty when none existed
    std::string saveTime;       // saveDate of the last record decoded
};

struct FilePathData {
    std::string path;
    int index = 0;
};
