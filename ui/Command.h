#pragma once
// How a list reports a tapped panel to its screen without knowing the screen:
// the list is an Invoker holding a SelectItemCommand aimed at a Receiver
// (the screen), which gets the panel's data object in SelectItem.

class Command {
public:
    virtual ~Command() = default;
    virtual void execute() {}
    virtual void execute(void*) {}
};

class ReceiverInterface {
public:
    virtual ~ReceiverInterface() = default;
    virtual void SelectItem(void* object) = 0;
};

class Receiver : public ReceiverInterface {
public:
    void SelectItem(void*) override {}
};

class SelectItemCommand : public Command {
public:
    explicit SelectItemCommand(Receiver* receiver) : receiver_(receiver) {}
    using Command::execute;
    void execute(void* object) override;
    Receiver* GetReceiver() const { return receiver_; }

private:
    Receiver* receiver_;  // not owned: the screen outlives its lists
};

class InvokerInterface {
public:
    virtual ~InvokerInterface() = default;
    virtual void SetSelectItemCommand(SelectItemCommand* command) = 0;
    virtual void ExecuteSelectItemCommand(void* object) = 0;
};

class Invoker : public InvokerInterface {
public:
    Invoker() = default;
    Invoker(const Invoker&) = delete;
    Invoker& operator=(const Invoker&) = delete;
    // Takes ownership; the command held before is deleted.
    void SetSelectItemCommand(SelectItemCommand* command) override;
    // Runs the command with the object; nothing when no command is set.
    void ExecuteSelectItemCommand(void* object) override;
    ~Invoker() override;

private:
    SelectItemCommand* command_ = nullptr;
};
