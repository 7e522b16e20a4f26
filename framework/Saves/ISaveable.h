#pragma once

namespace Korrin::Saves {

// Anything that writes itself on a global save request.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    // True when everything was written; a failed write is logged and answers false.
    virtual bool Save(bool invokeCloudSave) = 0;
};

} // namespace Korrin::Saves
