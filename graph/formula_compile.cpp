#include <array>
#include <cassert>
#include <cstring>

#include "graph/formula_program.h"
#include "graph/formula_walk.h"

namespace nv::graph {
namespace {

// Records what the walk does instead of doing it; value errors cannot arise here, so every
// operation reports success and the shape error (if any) closes the program.
class ProgramBuilder {
  public:
    using Operand = int;

    explicit ProgramBuilder(FormulaProgram& program) : program_(program) {}

    int Variable(char letter) {
        static constexpr char kOrder[] = "xytrs";
        return kVariableRegister + static_cast<int>(std::strchr(kOrder, letter) - kOrder);
    }
    int Number(float value) {
        auto& constants = program_.constants;
        for (size_t i = 0; i < constants.size(); ++i) {
            if (std::memcmp(&constants[i], &value, sizeof value) == 0)
                return kFirstConstantRegister + static_cast<int>(i);
        }
        assert(constants.size() < kFirstTemporaryRegister - kFirstConstantRegister);
        constants.push_back(value);
        return kFirstConstantRegister + static_cast<int>(constants.size()) - 1;
    }
    int SlotValue(int slot) { return alias_[slot] != 0 ? alias_[slot] : slot; }
    int Negate(int operand) {
        if (operand >= kFirstConstantRegister)  // a sign flip is exact: fold it
            return Number(-program_.constants[operand - kFirstConstantRegister]);
        assert(temporaries_ < kValueSlots);
        int temporary = kFirstTemporaryRegister + temporaries_++;
        Emit(OpCode::Negate, temporary, operand, 0);
        return temporary;
    }
    // Variables and constants keep their values through an evaluation, so a slot that merely
    // holds one stands for its register instead of copying it.
    void Copy(int slot, int operand) {
        if (operand >= kValueSlots)
            alias_[slot] = operand;
        else
            Emit(OpCode::Copy, slot, operand, 0);
    }
    int Binary(char op, int slot, int left, int right) {
        if (IsConstant(left) && IsConstant(right) && Fold(op, slot, Value(left), Value(right)))
            return 0;
        // PowerValues squares by a * a, which is MultiplyValues(a, a) without the tests.
        if (op == '^' && IsConstant(right) && Value(right) == 2.0f) {
            Emit(OpCode::Multiply, slot, left, left);
            return 0;
        }
        OpCode code = op == '+'   ? OpCode::Add
                      : op == '-' ? OpCode::Subtract
                      : op == '*' ? OpCode::Multiply
                      : op == '/' ? OpCode::Divide
                                  : OpCode::Power;
        Emit(code, slot, left, right);
        return 0;
    }
    // Functions are never folded (rnd moves on, acosh marks a branch); the result goes to the
    // slot's own register.
    int Function(FunctionId function, int slot) {
        const OpCode code = function == FunctionId::Sin   ? OpCode::Sine
                            : function == FunctionId::Cos ? OpCode::Cosine
                                                          : OpCode::Function;
        Emit(code, slot, SlotValue(slot), 0, function);
        alias_[slot] = 0;
        return 0;
    }
    void Emit(OpCode code, int target, int left, int right,
              FunctionId function = FunctionId::None) {
        program_.code.push_back(Instruction{code, function, static_cast<int16_t>(target),
                                            static_cast<int16_t>(left),
                                            static_cast<int16_t>(right)});
    }

  private:
    static bool IsConstant(int reg) {
        return reg >= kFirstConstantRegister && reg < kFirstTemporaryRegister;
    }
    float Value(int reg) const { return program_.constants[reg - kFirstConstantRegister]; }

    // An operation on two numbers is worked out now when it raises nothing (no error, no
    // replaced divisor), so it cannot change what any sample sees; the slot then stands for
    // the resulting number.
    bool Fold(char op, int slot, float a, float b) {
        EvalContext scratch;
        int error = 0;
        float value = op == '+'   ? AddValues(a, b)
                      : op == '-' ? SubtractValues(a, b)
                      : op == '*' ? MultiplyValues(a, b)
                      : op == '/' ? DivideValues(a, b, scratch)
                                  : PowerValues(a, b, error);
        if (error != 0 || scratch.nearSingular) return false;
        alias_[slot] = Number(value);
        return true;
    }

    FormulaProgram& program_;
    std::array<int, kValueSlots> alias_{};  // 0, or the variable or constant a slot stands for
    int temporaries_ = 0;
};

}  // namespace

FormulaProgram CompileFormula(const TokenizedExpression& expr) {
    FormulaProgram program;
    ProgramBuilder builder(program);
    FormulaWalk<ProgramBuilder> walk(expr, builder);
    if (int error = walk.Run())
        builder.Emit(OpCode::Fail, error, 0, 0);
    else
        builder.Emit(OpCode::Return, builder.SlotValue(walk.LastSlot()), 0, 0);
    return program;
}

}  // namespace nv::graph
