/*
 * Copies a server mail into an inbox letter and names the letter's fields for the field visitor.
 * The copy is one-way and by value, so the letter that results holds its own fields.
 */
#include "social/mail/inbox_message.h"

#include "engine/data/fields.h"

namespace Game {

InboxMessage InboxMessage::FromDescription(const MailDescription& mail) {
    // Members not named here keep their defaults: the letter starts unread and uncollected, with
    // an empty Callback. StartDate and EndDateTime are not taken from the mail either; its send
    // time goes to MessageSendTime alone.
    return {.MailID = mail.mail_id,
            .Title = mail.title,
            .Body = mail.body,
            .Signature = mail.signature,
            .Gifts = mail.gifts,
            .Url = mail.url,
            .UrlLabel = mail.urlLabel,
            .RewardName = mail.reward_name,
            .RewardCount = mail.reward_count,
            .Lifetime = mail.lifetime,
            .Priority = mail.priority,
            .Autorun = mail.autorun,
            .Properties = mail.properties,
            .MessageSendTime = mail.message_send_time};
}

void InboxMessage::Describe(Fields& fields) {
    fields("MailID", MailID);
    fields("IsUnread", IsUnread);
    fields("IsCoinsGetted", IsCoinsGetted);
    fields("StartDate", StartDate);
    fields("EndDateTime", EndDateTime);
    fields("Title", Title);
    fields("Body", Body);
    fields("Signature", Signature);
    fields("Gifts", Gifts);
    fields("Url", Url);
    fields("UrlLabel", UrlLabel);
    fields("RewardName", RewardName);
    fields("RewardCount", RewardCount);
    fields("Lifetime", Lifetime);
    fields("Priority", Priority);
    fields("Autorun", Autorun);
    fields("Properties", Properties);
    fields("MessageSendTime", MessageSendTime);
}

}  // namespace Game
