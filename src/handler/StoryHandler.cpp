/*
 * Stores a dialogue's type and lines in TalkModelLocator; it addresses no screen itself.
 */
#include "handler/StoryHandler.h"

#include "model/ModelWriter.h"
#include "model/TalkModelLocator.h"

void StoryHandler::GC_STORY_DETAIL(const gc::GC_STORY_DETAIL& message) {
    TalkModelLocator::edit(ModelWriter())->setTalkList(message.talkType, message.lines);
}
