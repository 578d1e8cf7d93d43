#pragma once

#include <optional>
#include <string>

#include "platform/ui.h"
#include "services/backend/post_data.h"

namespace skewer {

// One post: its title, its goods, the time it has left and the button that claims it.
class UIMailCard final : public Component {
 public:
  void Init() { m_getButton->onClick.Subscribe(this, &UIMailCard::OnClickGetButton); }
  // Null hides the card.
  void Setup(const PostData* post);

  void OnClickGetButton();
  // Pays a post that the server has let go of. Its card may hold another by now, or be gone.
  static void HandleReceivePostItem(const PostData& post);
  static void TellClaimFailed(const std::string& error);

  Ref<Node> m_itemTR;
  Ref<ui::Image> m_iconImage;
  Ref<ui::Label> m_titleText;
  // The amount of the goods.
  Ref<ui::Label> m_descText;
  // The countdown with its clock.
  Ref<Node> m_timeTR;
  Ref<ui::Label> m_timeText;
  Ref<ui::Button> m_getButton;

 protected:
  void OnCreate() override { Init(); }
  void OnFrame() override;

 private:
  void ShowTimeLeft();

  std::optional<PostData> m_postData;
};

}  // namespace skewer
