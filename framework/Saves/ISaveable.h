#pragma once

namespace Korrin::Saves {

// Anything that writes itself on a global save request.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    // True when everything was written, or queued for a writer thread; a failed write is
    // logged and answers false.
    virtual bool Save(bool invokeCloudSave) = 0;
    // Blocks until what earlier saves queued is on the disk; true when all of it got there.
    virtual bool WaitForWrites() { return true; }
};

} // namespace Korrin::Saves
