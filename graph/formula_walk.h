#pragma once
// The evaluator's walk over the expression bytes: innermost parentheses first, each span
// reduced operator class by operator class, every evaluated piece overwritten by "$" and its
// value kept in a slot of the 101-slot table.
//
// The walk decides everything that depends on the expression's shape: which operand is read
// where, which slot is made, and the shape errors 4 and 5. What depends on values is left to a
// backend: the literal evaluator computes on the spot, the compiler records a flat program that
// Expression::Evaluate replays per sample. A backend provides
//   Operand Variable(char letter), Number(float), SlotValue(int slot), Negate(Operand);
//   void Copy(int slot, Operand);
//   int Binary(char op, int slot, Operand left, Operand right);   (0 or a value error)
//   int Function(FunctionId function, int slot);                  (0 or a value error)
#include <array>
#include <string>
#include <string_view>

#include "graph/formula_arith.h"
#include "graph/formula_errors.h"
#include "graph/formula_functions.h"
#include "graph/formula_tables.h"

namespace nv::graph {

struct FunctionMatch {
    FunctionId id = FunctionId::None;
    int nameLength = 0;
};

// The function whose name ends just before the "(" at `open`; the longest name wins.
inline FunctionMatch IdentifyFunction(std::string_view bytes, int open) {
    if (open == 0) return {};
    for (const FormulaFunction& function : kFormulaFunctions) {  // longest names first
        const int length = static_cast<int>(function.name.size());
        if (length <= open && function.name.back() == bytes[open - 1] &&
            bytes.substr(open - length, length) == function.name)
            return {function.id, length};
    }
    return {};
}

template <class Backend>
class FormulaWalk {
  public:
    using Operand = typename Backend::Operand;

    FormulaWalk(const TokenizedExpression& expr, Backend& backend)
        : expr_(expr), backend_(backend), work_(expr.exprBytes) {}

    // 0, or the code of the first error (shape errors from here, value errors from the backend).
    int Run() {
        for (const ParenGroup& group : expr_.groups) {
            for (int level = 1; level <= group.levelCount; ++level) {
                for (int i = 0; i < group.pairCount; ++i) {
                    const ParenPair& pair = expr_.pairs[group.firstPair + i];
                    if (pair.level != level) continue;
                    if (int error = EvaluateParenthesis(pair)) return error;
                }
            }
        }
        return EvaluateFlat(0, static_cast<int>(work_.size()) - 1);
    }

    int LastSlot() const { return slotCount_ - 1; }

  private:
    struct Span {
        int start = 0;
        int end = 0;
    };

    static bool IsVariable(char c) {
        return c == 'x' || c == 'y' || c == 't' || c == 'r' || c == 's';
    }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    int EvaluateParenthesis(const ParenPair& pair) {
        FunctionMatch function = IdentifyFunction(work_, pair.openPos);
        if (int error = EvaluateFlat(pair.openPos + 1, pair.closePos - 1)) return error;
        Span& span = spans_[LastSlot()];
        span = Span{pair.openPos, pair.closePos};
        work_[pair.openPos] = work_[pair.closePos] = '$';
        if (function.id == FunctionId::None) return 0;
        if (int error = backend_.Function(function.id, LastSlot())) return error;
        span.start -= function.nameLength;
        Blank(span.start, pair.openPos - 1);
        return 0;
    }

    // Reduces bytes [start, end] to one slot covering exactly that span. A span whose pieces are
    // not all joined by operators ("2x+1", "x+1y") is refused rather than losing a piece.
    int EvaluateFlat(int start, int end) {
        bool applied = false;
        for (std::string_view operators : {"^", "*/", "+-"}) {
            if (int error = ApplyOperators(start, end, operators, applied)) return error;
        }
        if (applied) {
            const Span& last = spans_[LastSlot()];
            return last.start == start && last.end == end ? 0 : kMalformedError;
        }
        if (start > end) return kMalformedError;
        Operand value{};
        int operandEnd = 0;
        if (int error = ReadRightOperand(start, end, false, value, operandEnd)) return error;
        if (operandEnd != end) return kMalformedError;
        int slot = 0;
        if (int error = AppendSlot(start, end, slot)) return error;
        backend_.Copy(slot, value);
        return 0;
    }

    int ApplyOperators(int start, int end, std::string_view operators, bool& applied) {
        for (;;) {
            int at = start;
            while (at <= end && operators.find(work_[at]) == std::string_view::npos) ++at;
            if (at > end) return 0;
            const char op = work_[at];
            if (at == end) return kOperatorError;
            Operand left{};
            int leftStart = at;
            if (at == start) {
                if (op != '+' && op != '-') return kOperatorError;
                left = backend_.Number(0.0f);
            } else if (int error = ReadLeftOperand(start, at - 1, left, leftStart)) {
                return error;
            }
            work_[at] = '$';
            Operand right{};
            int rightEnd = 0;
            if (int error = ReadRightOperand(at + 1, end, op == '^', right, rightEnd)) return error;
            int slot = 0;
            if (int error = AppendSlot(leftStart, rightEnd, slot)) return error;
            if (int error = backend_.Binary(op, slot, left, right)) return error;
            applied = true;
        }
    }

    // The operand that ends at byte `last` (`start` is where the span begins).
    int ReadLeftOperand(int start, int last, Operand& value, int& first) {
        const char c = work_[last];
        first = last;
        if (c == '$') {
            while (first > start && work_[first - 1] == '$') --first;
        } else if (IsDigit(c)) {
            while (first > start && (IsDigit(work_[first - 1]) || work_[first - 1] == '.')) --first;
        } else if (!IsVariable(c)) {
            return kMalformedError;
        }
        return TakeOperand(first, last, value);
    }

    // The operand that begins at byte `first`; a sign is allowed only behind "^".
    int ReadRightOperand(int first, int end, bool signAllowed, Operand& value, int& last) {
        const char c = work_[first];
        if ((c == '+' || c == '-') && signAllowed) {
            if (first == end) return kOperatorError;
            Operand inner{};
            if (int error = ReadRightOperand(first + 1, end, false, inner, last)) return error;
            work_[first] = '$';
            value = c == '-' ? backend_.Negate(inner) : inner;
            return 0;
        }
        last = first;
        if (c == '$') {
            while (last < end && work_[last + 1] == '$') ++last;
        } else if (IsDigit(c)) {
            int next = 0;
            ParseNumber(work_.data(), first, end, next);
            if (next <= end && (IsDigit(work_[next]) || work_[next] == '.')) return kMalformedError;
            last = next - 1;
        } else if (!IsVariable(c)) {
            return kMalformedError;
        }
        return TakeOperand(first, last, value);
    }

    // Reads the operand occupying exactly bytes [first, last] and blanks it.
    int TakeOperand(int first, int last, Operand& value) {
        const char c = work_[first];
        if (c == '$') return SlotOperand(first, last, value);
        if (IsVariable(c)) {
            value = backend_.Variable(c);
            work_[first] = '$';
            return 0;
        }
        int next = 0;
        const float number = ParseNumber(work_.data(), first, last, next);
        if (next != last + 1) return kMalformedError;  // 11 digits, 9 decimals or a second "."
        value = backend_.Number(number);
        Blank(first, last);
        return 0;
    }

    // A "$" run stands for a value only when it is exactly the span of a slot.
    int SlotOperand(int first, int last, Operand& value) {
        for (int slot = 0; slot < slotCount_; ++slot) {
            if (spans_[slot].start == first && spans_[slot].end == last) {
                value = backend_.SlotValue(slot);
                return 0;
            }
        }
        return kMalformedError;
    }

    // A formula needing more than the table's slots is refused, never written past the table.
    int AppendSlot(int first, int last, int& slot) {
        if (slotCount_ == kValueSlots) return kMalformedError;
        slot = slotCount_++;
        spans_[slot] = Span{first, last};
        return 0;
    }

    void Blank(int first, int last) {
        for (int i = first; i <= last; ++i) work_[i] = '$';
    }

    const TokenizedExpression& expr_;
    Backend& backend_;
    std::string work_;
    std::array<Span, kValueSlots> spans_{};
    int slotCount_ = 0;
};

}  // namespace nv::graph
