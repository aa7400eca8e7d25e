/*
 * Passes a tapped object from a list through its owned command to the receiver.
 */
#include "ui/Command.h"

void SelectItemCommand::execute(void* object) {
    if (receiver_) receiver_->SelectItem(object);
}

void Invoker::SetSelectItemCommand(SelectItemCommand* command) {
    // Setting the held command again would otherwise delete it and keep the dangling pointer.
    if (command == command_) return;
    delete command_;
    command_ = command;
}

void Invoker::ExecuteSelectItemCommand(void* object) {
    if (command_) command_->execute(object);
}

Invoker::~Invoker() {
    delete command_;
}
