#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace files {

// A file that only grows by whole lines at its end: the log, the analytics journal. Each line
// goes out in one write of the whole line to the file's end (O_APPEND), within one page of the
// file (a line that would straddle a page boundary is put after a blank line of spaces that
// fills the page, since a killed process can stop a write between pages); a write that stops
// short (a full disk) is cut off again, and a torn tail found on opening (a power cut) is cut
// back to the last whole line, so a reader only ever sees whole lines (and skips blank ones). Past `maxBytes` the file
// moves to NAME.1 (replacing the older one) and a new file begins. Only a regular file of one name is written: the name
// is opened without following a link, and a folder, pipe, device or hard link under it is refused. One writer at a time (the data folder's
// lock sees to that).
class LineFile {
public:
    LineFile(std::filesystem::path path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}
    ~LineFile() { Close(); }
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    // False, with `error` naming the file and the reason, when it cannot be written.
    bool Open(std::string& error);
    void Close();
    bool isOpen() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }

    // Appends `line` and a line end. False when it could not be written (nothing of it stays).
    bool Append(std::string_view line);

private:
    bool OpenFd(std::string& error);
    void CutTornTail();
    void Rotate();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

} // namespace files
