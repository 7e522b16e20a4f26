#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

namespace Korrin::Architecture {

// A hash table that can be stored as two parallel lists: mirrored into them before it is saved
// and rebuilt from them after it is loaded. Between those the table is the truth.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class VantorDictionary : public std::unordered_map<K, V, Hash, Equal> {
public:
    std::vector<K> keyData;
    std::vector<V> valueData;

    void OnBeforeSerialize()
    {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // A key listed twice keeps its later value; entries past the shorter list are dropped.
    void OnAfterDeserialize()
    {
        this->clear();
        for (size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) (*this)[keyData[i]] = valueData[i];
    }
};

} // namespace Korrin::Architecture
