#pragma once

#include <cstddef>
#include <list>
#include <utility>

namespace Module1 {

// The answers to the last few questions asked, each kept with the whole
// question it answers: an answer is handed back only for a question equal to
// its own, so it can never belong to another drawing. The newest are kept.
template <class Question, class Answer> class Remembered {
  public:
    explicit Remembered(std::size_t kept) : kept(kept) {}

    // The answer to a question equal to this one, or else the one `find`
    // gives, which is kept in place of the oldest.
    template <class Find> const Answer& answer(const Question& question, Find&& find) {
        for (auto it = answers.begin(); it != answers.end(); ++it)
            if (it->first == question) {
                answers.splice(answers.begin(), answers, it);
                return answers.front().second;
            }
        Answer found = std::forward<Find>(find)();
        answers.emplace_front(question, std::move(found));
        if (answers.size() > kept) answers.pop_back();
        return answers.front().second;
    }

    void clear() { answers.clear(); }

  private:
    std::size_t kept;
    std::list<std::pair<Question, Answer>> answers;
};

} // namespace Module1
