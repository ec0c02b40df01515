#pragma once
// The flat program an expression compiles to: operations over a register file whose first
// 101 registers are the value slots, followed by the five variables, the constants and the
// negated operands of "^". Replaying it gives what the byte walk gives, without the bytes.
#include <cstdint>
#include <vector>

#include "graph/formula_arith.h"
#include "graph/formula_functions.h"
#include "graph/formula_tables.h"

namespace nv::graph {

// Sine and Cosine are Function of sin and cos written out: the commonest functions of the help
// pages skip the function table's dispatch.
enum class OpCode : uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Negate,
    Copy,
    Function,
    Sine,
    Cosine,
    Fail,
    Return
};

struct Instruction {
    OpCode code = OpCode::Return;
    FunctionId function = FunctionId::None;  // Function
    int16_t target = 0;                      // register written, or the error code of Fail
    int16_t left = 0;
    int16_t right = 0;
};

inline constexpr int kVariableRegister = kValueSlots;  // x, y, t, r, s follow the slots
inline constexpr int kFirstConstantRegister = kVariableRegister + 5;
// Making a slot adds at most four constants (two operands, one negated operand of "^", one
// folded result) and one negation, so with 101 slots these regions cannot overflow.
inline constexpr int kFirstTemporaryRegister = kFirstConstantRegister + 4 * kValueSlots + 1;
inline constexpr int kRegisterCount = kFirstTemporaryRegister + kValueSlots;

struct FormulaProgram {
    std::vector<float> constants;   // registers from kFirstConstantRegister on
    std::vector<Instruction> code;  // ends in Fail or Return
};

FormulaProgram CompileFormula(const TokenizedExpression& expr);

}  // namespace nv::graph
