// One row of the inbox.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

// MailPopUp reuses its rows from one refresh to the next, so a row stores no mail: each Show takes
// an index and overwrites what stood there before.
class MailRowSelector final : public Presenter {
 public:
  void Show(CommandController& controller, int mailIndex);

  Handle<Button> openButton;
  Handle<Label> openButtonText, mailTitleText, takenLabel, mailContentPreviewText;
  Handle<Image> takenBackground, mailIcon;
  SpritePtr giftSprite, openedSprite;
  TEMPLATE_FIELDS(openButton, openButtonText, mailTitleText, takenLabel, mailContentPreviewText, takenBackground,
                  mailIcon, giftSprite, openedSprite)
};

}  // namespace fm
