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
    int SlotValue(int slot) { return slot; }
    int Negate(int operand) {
        if (operand >= kFirstConstantRegister)  // a sign flip is exact: fold it
            return Number(-program_.constants[operand - kFirstConstantRegister]);
        assert(temporaries_ < kValueSlots);
        int temporary = kFirstTemporaryRegister + temporaries_++;
        Emit(OpCode::Negate, temporary, operand, 0);
        return temporary;
    }
    void Copy(int slot, int operand) { Emit(OpCode::Copy, slot, operand, 0); }
    int Binary(char op, int slot, int left, int right) {
        OpCode code = op == '+'   ? OpCode::Add
                      : op == '-' ? OpCode::Subtract
                      : op == '*' ? OpCode::Multiply
                      : op == '/' ? OpCode::Divide
                                  : OpCode::Power;
        Emit(code, slot, left, right);
        return 0;
    }
    int Function(int functionId, int slot) {
        Emit(OpCode::Function, slot, slot, 0, static_cast<uint8_t>(functionId));
        return 0;
    }
    void Emit(OpCode code, int target, int left, int right, uint8_t functionId = 0) {
        program_.code.push_back(Instruction{code, functionId, static_cast<int16_t>(target),
                                            static_cast<int16_t>(left),
                                            static_cast<int16_t>(right)});
    }

private:
    FormulaProgram& program_;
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
        builder.Emit(OpCode::Return, walk.LastSlot(), 0, 0);
    return program;
}

}  // namespace nv::graph
