// A reward that a gift box can give: one skin (its gold amount is paid nowhere).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/data_list.h"
#include "game/data/i_base_data.h"

namespace Morvane::Data {

class Reward : public IBaseData {
public:
    int Index() const override { return index_; }
    const std::string& Id() const override { return id_; }
    int Money() const { return money_; }
    // Dress type + 1 of the skin given (1 rope ... 4 start point); 0 gives no skin.
    int Skin() const { return skin_; }
    // Skin index + 1 within the dress type.
    int SkinNumber() const { return skinNumber_; }

    void SetIndex(int value) { index_ = value; }
    void SetId(std::string value) { id_ = std::move(value); }
    void SetMoney(int value) { money_ = value; }
    void SetSkin(int value) { skin_ = value; }
    void SetSkinNumber(int value) { skinNumber_ = value; }

    static std::vector<detail::RowField> Fields() {
        return {detail::IntField("Index", &Reward::index_), detail::TextField("Id", &Reward::id_),
                detail::IntField("Money", &Reward::money_), detail::IntField("Skin", &Reward::skin_),
                detail::IntField("SkinNumber", &Reward::skinNumber_)};
    }

private:
    int index_ = 0;
    std::string id_;
    int money_ = 0;
    int skin_ = 0;
    int skinNumber_ = 0;
};

}  // namespace Morvane::Data
