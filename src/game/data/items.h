// One battle item: its icon and its weight in a capsule draw. Index is the ItemType + 1.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/data_list.h"
#include "game/data/i_base_data.h"

namespace Morvane::Data {

class Items : public IBaseData {
public:
    int Index() const override { return index_; }
    const std::string& Id() const override { return id_; }
    int Weight() const { return weight_; }
    // The image's name in the UI atlas; with "ad" appended, its rewarded-video variant.
    const std::string& Icon() const { return icon_; }

    void SetIndex(int value) { index_ = value; }
    void SetId(std::string value) { id_ = std::move(value); }
    void SetWeight(int value) { weight_ = value; }
    void SetIcon(std::string value) { icon_ = std::move(value); }

    static std::vector<detail::RowField> Fields() {
        return {detail::IntField("Index", &Items::index_), detail::TextField("Id", &Items::id_),
                detail::IntField("Weight", &Items::weight_), detail::TextField("Icon", &Items::icon_)};
    }

private:
    int index_ = 0;
    std::string id_;
    int weight_ = 0;
    std::string icon_;
};

}  // namespace Morvane::Data
