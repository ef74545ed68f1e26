#include "CCmdTarget.h"

bool CCmdTarget::OnCmdMsg(unsigned id)
{
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (std::size_t i = 0; i < map->count; ++i) {
            if (map->entries[i].id == id) {
                (this->*map->entries[i].handler)();
                return true;
            }
        }
    }
    return false;
}

const CCmdTarget::MessageMap* CCmdTarget::GetMessageMap() const
{
    return nullptr;
}
