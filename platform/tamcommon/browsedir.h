#pragma once

#include <deque>
#include <list>
#include <string>

#include "os/export.h"
#include "tamcommon/customthreadbase.h"

/// Walks directory trees on a worker thread. Each file whose name matches the filter goes to ProcessFile, and each
/// sub-directory to ProcessDir, which enters it; every sub-directory is entered, wherever it lies below. A link to a
/// directory is neither reported nor followed; a link to a file is reported as a file. Paths are UTF-8, each the
/// walked directory joined with the names below it. A file that fails, or a directory that cannot be read, does not end
/// the walk.
class PLATFORM_API CBrowseDir : public CustomThreadBase {
public:
    CBrowseDir();
    ~CBrowseDir() override;

    /// Starts the walk of the directories. In the filter, "*" stands for any run of characters and "?" for one.
    /// False, with no walk, when one of them is not a directory or a walk is under way. Wait_Exit waits for the end.
    bool Create(const std::list<std::string>& directories, std::string filter);

protected:
    /// Reads one directory.
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;
    /// Checks the directories of Create.
    bool Initialize() override;

    /// Called on the worker for each file; the result does not change the walk. True here.
    virtual bool ProcessFile(std::string path);
    /// Called on the worker for each sub-directory. Here it appends the directory to those still to be read, and is
    /// true; a directory that does not reach it is not entered.
    virtual bool ProcessDir(std::string path);
    /// Appends directories to those still to be read. True.
    virtual bool AppendDir(std::list<std::string>& directories);

private:
    std::list<std::string> m_Roots;
    std::string m_Filter;
    std::deque<std::string> m_Pending;
};
